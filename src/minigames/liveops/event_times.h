// Moments and durations as an event's schedule spells them, and moments in the settings store.
#pragma once

#include <string_view>

#include "platform/engine/engine.h"

struct SerializableDateTime {
  SerializableDateTime() = default;
  SerializableDateTime(int year, int month, int day, int hour, int minute, int second);
  // Drops the fraction of a second and the kind.
  SerializableDateTime(DateTime time);

  bool IsValid() const;
  // Throws unless it is valid.
  operator DateTime() const;

  int year = 2021;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

struct SerializableTimeSpan {
  SerializableTimeSpan() = default;
  SerializableTimeSpan(int days, int hours, int minutes, int seconds);
  // Drops the fraction of a second.
  SerializableTimeSpan(TimeSpan span);

  operator TimeSpan() const;

  int days = 1;
  int hours = 0;
  int minutes = 0;
  int seconds = 0;
};

// Stored as the decimal text of the packed form.
class PlayerPrefsDateTime {
 public:
  // A text that names no moment reads as the default.
  static DateTime GetDateTime(std::string_view key, DateTime defaultValue);
  static void SetDateTime(std::string_view key, DateTime value);
};
