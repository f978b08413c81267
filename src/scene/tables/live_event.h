// Reads a live event's schedule, its medals and its rewards.
#pragma once

class EventMedalsManager;
class Stage;

namespace Liveops {
class EventBase;
}

void ReadLiveEvent(Stage& stage, Liveops::EventBase& event, EventMedalsManager& medals);
