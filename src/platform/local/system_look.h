// The plain, cool look of what the device shows over the game: the stand-ins' screens, sheets and their
// words.
#pragma once

#include <functional>
#include <string>

#include "platform/engine/engine.h"

namespace system_look {

inline constexpr Color kInk = Color::Hex(0x1C2330);
inline constexpr Color kMuted = Color::Hex(0x566173);
inline constexpr Color kSurface = Color::Hex(0xFFFFFF);
inline constexpr Color kWell = Color::Hex(0xEDF0F5);
inline constexpr Color kAccent = Color::Hex(0x2457C5);
inline constexpr Color kScrim = Color::Hex(0x10141C, 0.6f);

inline constexpr float kMargin = 48;
inline constexpr float kCorner = 20;
inline constexpr float kButtonHeight = 120;

// The words in the device's language.
std::string Words(const char* english, const char* german);

// None of these reads markup.
TextStyle Title();
TextStyle Body();
TextStyle Caption();

Text& Label(Node& parent, std::string name, std::string text, const TextStyle& style, const Placement& place);
Node& Box(Node& parent, std::string name, Color color, const Placement& place);
Button& MainButton(Node& parent, std::string name, std::string text, const Placement& place,
                   std::function<void()> onTap);
Button& QuietButton(Node& parent, std::string name, std::string text, const Placement& place,
                    std::function<void()> onTap);

struct Sheet {
  // Covers the whole canvas and takes every tap. Destroy it to close the sheet.
  Node& scrim;
  // The room below the title, inside the margins.
  Node& body;
};

// Rises from the bottom edge, with the service's name in small letters over the title.
Sheet OpenSheet(Node& parent, std::string name, std::string service, std::string title, float height);

// A card at the top that leaves the game playable and goes away by itself, or when the next one comes.
// Gives the room below its title.
Node& ShowNotice(Node& parent, std::string title, float seconds);

}  // namespace system_look
