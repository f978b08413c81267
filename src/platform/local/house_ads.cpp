#include "platform/local/house_ads.h"

#include <array>

#include "platform/local/system_look.h"

namespace {

namespace look = system_look;

struct Pitch {
  const char* sprite;
  Color ground;
  const char* englishTitle;
  const char* germanTitle;
  const char* englishLine;
  const char* germanLine;
};

constexpr std::array kPitches{
    Pitch{"ui/sleep", Color::Hex(0xE3E1FB), "Try a Nap", "Mach ein Nickerchen",
          "Twenty minutes. No subscription. Works offline.", "Zwanzig Minuten. Kein Abo. Geht auch offline."},
    Pitch{"items/salad", Color::Hex(0xDDF3E4), "Salad: It Exists", "Salat: Es gibt ihn",
          "Nine out of ten rabbits agree.", "Neun von zehn Kaninchen empfehlen ihn."},
    Pitch{"furniture/potted_palm", Color::Hex(0xFFEFD2), "Visit Outside", "Besuch mal Draußen",
          "Stunning graphics. Weather may vary.", "Tolle Grafik. Wetter kann abweichen."},
};

void AddTestMark(Node& parent, const Placement& place) {
  Node& mark = look::Box(parent, "testMark", look::kInk, place);
  const TextStyle style = look::Title().Sized(30).Colored(look::kSurface).Centered().OneLine();
  look::Label(mark, "label", look::Words("Test ad", "Testanzeige"), style, Fill());
}

}  // namespace

HouseAd OpenHouseAd(Node& parent, std::string name, int number) {
  const Pitch& pitch = kPitches.at(number % kPitches.size());
  Node& scrim = parent.AddChild(std::move(name));
  scrim.Add<Image>(look::kScrim);
  scrim.Add<KeyboardStays>();
  scrim.Add<TapGuard>();
  Node& card = look::Box(scrim, "card", look::kSurface, Centered(900, 1000));
  Node& page = card.AddChild("page", Fill(look::kMargin));

  Node& picture = look::Box(page, "adPicture", pitch.ground, Top(500));
  picture.AddChild("sprite", Centered(360, 360)).Add<Image>(Sprite(pitch.sprite));
  AddTestMark(picture, TopLeft(210, 56).Moved(20, -20));
  const Text& title = look::Label(page, "title", look::Words(pitch.englishTitle, pitch.germanTitle),
                                  look::Title().Centered(), Below(picture, 80));
  look::Label(page, "line", look::Words(pitch.englishLine, pitch.germanLine),
              look::Body().Sized(34).Colored(look::kMuted).Centered(), Below(title.node(), 56, 0));

  Button& close = look::QuietButton(page, "adClose", look::Words("Close", "Schließen"),
                                    Bottom(look::kButtonHeight), [] {});
  Text& status = look::Label(page, "adStatus", "", look::Title().Sized(38).Colored(look::kAccent).Centered(),
                             Above(close.node(), 60));
  return {scrim, picture.Add<Button>(), status, close};
}

Node& AddHouseBanner(Node& parent, float height, Color background) {
  Node& strip = parent.AddChild("bannerAd", Bottom(height));
  strip.Add<Image>(background);
  Node& ad = strip.AddChild("ad", Fill().Inset(32, 16));
  ad.AddChild("sprite", Left(92)).Add<Image>(Sprite("items/sandwich"));
  look::Label(ad, "line", look::Words("Lunch. Now also in real life.", "Mittagessen. Jetzt auch in echt."),
              look::Body().Sized(36), Fill().Inset(116, 0, 230, 0));
  AddTestMark(ad, Right(210).Height(56));
  return strip;
}
