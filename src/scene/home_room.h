// The room of the home screen: its walls and fixtures, and the bar and buttons that float over them.
#pragma once

class Node;
class Stage;

inline constexpr float kRoomHeight = 680;

// Fills `room`, which is as wide as the canvas. The furniture must have been read.
void BuildRoom(Stage& stage, Node& room);
