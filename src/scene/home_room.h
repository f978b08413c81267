// The room of the home screen: its walls and fixtures, and the bar and buttons that float over them.
#pragma once

class Node;
class Stage;

// A little less than its wall, so that the list below shows the beginning of a third row.
inline constexpr float kRoomHeight = 644;

// Fills `room`, which is as wide as the canvas. The furniture must have been read.
void BuildRoom(Stage& stage, Node& room);
