/*
 * Writes texts from the string tables into the Text of a node. LocalizedFormattedText composes its
 * text from a keyword, parameters and affixes, and composes it again after each setter, while
 * LocalizeText writes a plain text at its start. TextExtensions reaches the former through a
 * label; there the keyword has to come before the parameters, because setting it is what adds a
 * missing component.
 */
#include "core/localized_text.h"

#include <algorithm>

#include "core/text_tools.h"

namespace {

void WarnOfMissingKeyword() { Log::Warning("Keyword for localization is not initialized"); }

Text* FindLabel(const Node& node) {
  Text* label = node.Get<Text>();
  if (label == nullptr) Log::Error("Localization error: There is no text label on " + node.name());
  return label;
}

void UseLanguageFont(Text& label) {
  // Without a manager, or without an entry for the language, the label keeps the font it has.
  if (!LocalizedFontManager::instance) return;
  if (const std::optional<Font> font = LocalizedFontManager::instance->GetFont()) label.SetFont(*font);
}

LocalizedFormattedText* FindFormattedText(const Node& node) {
  auto* formatted = node.Get<LocalizedFormattedText>();
  if (formatted == nullptr) Log::Warning("Missing LocalizedFormattedText on " + node.name());
  return formatted;
}

}  // namespace

void LocalizedFormattedText::Localize(bool forceRelocalize) {
  if (localized_ && !forceRelocalize) return;
  // Without a keyword the label's own text stays and just its font is changed. localized_ remains
  // false, so a later unforced call tries again.
  if (keyword.empty()) {
    Text* label = node().Get<Text>();
    if (label != nullptr && LocalizedFontManager::instance) {
      UseLanguageFont(*label);
    } else {
      WarnOfMissingKeyword();
    }
    return;
  }
  if (Text* label = FindLabel(node())) {
    label->SetText(Get());
    UseLanguageFont(*label);
  }
  // A setter that ran before OnStart leaves this set, so the unforced call there does not repeat
  // the work.
  localized_ = true;
}

std::string LocalizedFormattedText::Get() const {
  if (indexedParams.empty()) return prefix + LocalizationUtils::GetWithParams(keyword, namedParams) + suffix;
  std::string text = LocalizationUtils::Get(keyword);
  for (std::size_t index = 0; index < indexedParams.size(); ++index) {
    FillPlaceholder(text, std::to_string(index), indexedParams[index]);
  }
  // The affixes are joined on after the filling, so braces in them stay as written.
  return prefix + text + suffix;
}

void LocalizedFormattedText::SetKeyword(const std::string& newKeyword) {
  keyword = newKeyword;
  Localize(true);
}

void LocalizedFormattedText::SetParam(int index, const std::string& value) {
  // Indexes may arrive in any order: setting 2 first makes three entries, and 0 and 1 fill their
  // placeholders with nothing until they are set. A negative index skips the resize, and at()
  // throws.
  if (index >= std::ssize(indexedParams)) indexedParams.resize(static_cast<std::size_t>(index) + 1);
  indexedParams.at(index) = value;
  Localize(true);
}

void LocalizedFormattedText::SetParam(const std::string& name, const std::string& value) {
  // A known name is updated in place, since a second entry would come after the first and find the
  // placeholder already filled.
  const auto parameter = std::ranges::find(namedParams, name, &NamedParameter::name);
  if (parameter == namedParams.end()) {
    namedParams.push_back({name, value});
  } else {
    parameter->value = value;
  }
  Localize(true);
}

void LocalizeText::OnStart() {
  if (localized_) return;
  if (keyword.empty()) {
    WarnOfMissingKeyword();
    return;
  }
  localized_ = true;
  Text* label = FindLabel(node());
  if (label == nullptr) return;

  label->SetText(Strings::Get(keyword));
  if (Strings::CheckIfNotCapsLockText()) {
    // Edits a copy of the current style, so its other settings are kept.
    TextStyle style = label->style();
    style.upperCase = false;
    label->SetStyle(std::move(style));
  }
}

std::optional<Font> LocalizedFontManager::GetFont(Language language) const {
  const auto entry = std::ranges::find(specialFonts, language, &LocalFont::language);
  if (entry == specialFonts.end()) return std::nullopt;
  return entry->font;
}

void TextExtensions::SetLocalizedKeyword(Label text, const std::string& keyword) {
  auto* formatted = text.node.Get<LocalizedFormattedText>();
  if (formatted == nullptr) formatted = &text.node.Add<LocalizedFormattedText>();
  formatted->SetKeyword(keyword);
}

void TextExtensions::SetLocalizedKeywordWithParams(Label text, const std::string& keyword,
                                                   const NamedParameters& parameters) {
  // Goes first, as SetLocalizedParam needs the component that this adds. Each step rewrites the
  // label, so two parameters mean three rewrites. Parameters set earlier under other names remain.
  SetLocalizedKeyword(text, keyword);
  for (const NamedParameter& parameter : parameters) SetLocalizedParam(text, parameter.name, parameter.value);
}

void TextExtensions::SetLocalizedParam(Label text, const std::string& name, const std::string& value) {
  if (auto* formatted = FindFormattedText(text.node)) formatted->SetParam(name, value);
}

void TextExtensions::SetLocalizedParam(Label text, int index, const std::string& value) {
  if (auto* formatted = FindFormattedText(text.node)) formatted->SetParam(index, value);
}
