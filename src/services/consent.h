// The player's consent, as the two settings that every path to an outside service reads.
#pragma once

struct Consent {
  // Both are granted until the player has been asked.
  static Consent Stored();
  void Store() const;

  bool ads = true;
  bool analytics = true;
};

// False, with a warning in the engine log, when the player has opted out of analytics.
bool MaySendEvent();
