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
// The player has yet to answer the first consent prompt, or the kit has yet to learn whether it must ask.
// Nothing goes out meanwhile: events wait for the answer.
bool AwaitsConsent();
// As MaySendEvent, once the answer is in: an event that waits for it is not refused.
bool HasOptedOut();
