// Components that keep the Text of their node filled from the string tables.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/localization.h"
#include "platform/engine/engine.h"

// A key's text with its parameters, between a prefix and a suffix.
class LocalizedFormattedText : public Copyable<LocalizedFormattedText> {
 public:
  using NamedParameter = ::NamedParameter;

  explicit LocalizedFormattedText(std::string keyword = {}, NamedParameters namedParams = {})
      : keyword(std::move(keyword)), namedParams(std::move(namedParams)) {}

  void Localize(bool forceRelocalize);
  bool Localized() const { return localized_; }
  std::string Get() const;
  // Each rewrites the label at once.
  void SetKeyword(const std::string& newKeyword);
  void SetParam(int index, const std::string& value);
  void SetParam(const std::string& name, const std::string& value);

  std::string keyword;
  // For "{0}", "{1}" and so on. While there are any, the named ones are not used.
  std::vector<std::string> indexedParams;
  NamedParameters namedParams;
  std::string prefix;
  std::string suffix;

 protected:
  void OnStart() override { Localize(false); }

 private:
  bool localized_ = false;
};

namespace PelkStudios::Localization {

// A key's text as it stands.
class LocalizeText : public Copyable<LocalizeText> {
 public:
  explicit LocalizeText(std::string keyword = {}) : keyword(std::move(keyword)) {}

  std::string keyword;

 protected:
  void OnStart() override;

 private:
  bool localized_ = false;
};

}  // namespace PelkStudios::Localization

using PelkStudios::Localization::LocalizeText;

// The fonts of languages that the usual ones cannot write.
class LocalizedFontManager : public Component {
 public:
  struct LocalFont {
    Language language = Language::English;
    Font font;
  };

  inline static Handle<LocalizedFontManager> instance;

  std::optional<Font> GetFont(Language language) const;
  std::optional<Font> GetFont() const { return GetFont(LocalizationUtils::language()); }

  std::vector<LocalFont> specialFonts;

 protected:
  void OnCreate() override { BecomeInstance(instance); }
};

class TextExtensions {
 public:
  // A label by its node, by its Text, or by a handle to either.
  struct Label {
    Label(Node& node) : node(node) {}
    Label(Text& text) : node(text.node()) {}
    template <class T>
    Label(const Handle<T>& handle) : Label(*handle) {}

    Node& node;
  };

  // Both give the label a LocalizedFormattedText if it has none.
  static void SetLocalizedKeyword(Label text, const std::string& keyword);
  static void SetLocalizedKeywordWithParams(Label text, const std::string& keyword,
                                            const NamedParameters& parameters);
  // Both only warn if it has none.
  static void SetLocalizedParam(Label text, const std::string& name, const std::string& value);
  static void SetLocalizedParam(Label text, int index, const std::string& value);
};
