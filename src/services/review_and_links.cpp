// The review prompt, asked for once on a device, and web links.
#include <algorithm>

#include "core/master.h"
#include "platform/sdk/links.h"
#include "services/pelk_in_app_review.h"
#include "services/sdk_call.h"

namespace {

bool IsWebLink(const std::string& url) {
  // The parameter is unsigned because a signed char would make the bytes of non-ASCII UTF-8 text
  // negative, and they would pass for control characters.
  const auto isBlankOrControl = [](unsigned char c) { return c <= ' '; };
  const std::string lower = ToLower(url);
  return (lower.starts_with("http://") || lower.starts_with("https://")) &&
         std::ranges::none_of(url, isBlankOrControl);
}

}  // namespace

bool Master::ShowReviewPrompt() {
  constexpr std::string_view kShowedKey = "SHOWED_REVIEW_PROMPT";
  if (Settings::GetInt(kShowedKey) == 1) return true;
  PelkInAppReview::TryGetReview();
  // Set as soon as the request has been made, without waiting for its outcome: a request that
  // fails is logged and not repeated by later calls.
  Settings::SetInt(kShowedKey, 1);
  return false;
}

void Master::OpenURL(const std::string& url) {
  if (!IsWebLink(url)) return Log::Warning("Will not open what is no web link: " + url);
  TryQuietly([&url] { Sdk<Links>().Open(url); });
}
