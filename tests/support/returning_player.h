// What sets a returning player apart from a fresh install. Whatever would greet a test at launch and cover
// the screen is put out of the way here.
#pragma once

#include "platform/engine/settings.h"
#include "platform/engine/time.h"

class HeadlessHost;
class TestGame;

// A test's own services and settings win over these.
inline constexpr const char* kReturningPlayerServices = R"({"consent": "doesNotApply"})";
Settings::Values ReturningPlayerSettings(DateTime now);
// A test starts without a save, so the flow that greets a first session is taken out of its content.
void SkipIntroduction(HeadlessHost& host);

// Runs after the first frame of each launch.
void ClearTheWay(TestGame& game);
