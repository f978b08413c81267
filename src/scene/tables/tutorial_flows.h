// Reads content/tutorial.json. A target is a tail of a node's path that only one node of the scene has.
#pragma once

#include <vector>

#include "ui/tutorial/tutorial_flow.h"

class Stage;

// The targets are resolved once the whole scene stands, so `flows` must not move afterwards.
void ReadTutorialFlows(Stage& stage, std::vector<TutorialFlow>& flows);
