/*
 * Answers sign-in, achievement and score calls from listings authored with the content and from
 * progress kept on disk. The constructor loads both; after that the listings stay as they are, and
 * progress_ changes just in Keep. A submission runs through Complete or Post, which check the
 * sign-in, the name and the earlier progress before they write. Report then hands the outcome to
 * the caller through Answer. The two lists draw the current progress on a sheet, and opening one
 * replaces the other.
 */
#include "platform/local/local_game_services.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/local/system_look.h"

namespace {

namespace look = system_look;

// The two constants hold the same name but lead to different places: the listings come from
// Application::TextAsset, the progress from Application::Data().
constexpr const char* kListingsAsset = "game_services.json";
constexpr const char* kProgressFile = "game_services.json";
constexpr float kRowHeight = 140;
constexpr float kRowPitch = kRowHeight + 16;

// Takes the first exact match, or gives null. The pointer leads into the vector itself, so it is
// good just while the listings stay unchanged, as they do once the constructor is done.
template <class Listing>
const Listing* FindByName(const std::vector<Listing>& listings, std::string_view name) {
  const auto found = std::ranges::find(listings, name, &Listing::name);
  return found == listings.end() ? nullptr : &*found;
}

template <class Listing>
void AddRow(Node& list, const Listing& listing, std::string status, bool reached) {
  // The child count, taken before the row is added, is the row's index: with two rows present, the
  // third starts at 2 * 156 = 312.
  const float top = kRowPitch * static_cast<float>(list.ChildCount());
  Node& row = look::Box(list, listing.name, look::kWell, Top(kRowHeight, top));
  auto& icon = row.AddChild("icon", Left(100, 24)).Add<Image>(listing.icon);
  if (!reached) icon.SetMaterial(Material::Grayscale);
  look::Label(row, "title", listing.title, look::Body(), Fill().Inset(152, 0, 290, 0));
  const TextStyle style = reached ? look::Title().Sized(36).Colored(look::kAccent) : look::Caption();
  look::Label(row, "status", std::move(status), style.RightAligned(), Right(250, 32));
}

}  // namespace

LocalGameServices::LocalGameServices(const StandInContext& context)
    : StandIn(context, "gameServices"),
      acceptsSignIn_(ReadChoice(context.config, "gameServices", {"signedIn", "signedOut"}) == "signedIn") {
  ReadListings();
  ReadProgress();
}

// A missing file or field throws out of the constructor by way of ReadRows. Words picks the key of
// the title as well, so the titles keep the language in force at this moment.
void LocalGameServices::ReadListings() {
  const auto read = [](const std::string& list, std::vector<Listing>& listings) {
    ReadRows(kListingsAsset, list, [&listings](const nlohmann::json& row, const nlohmann::json& /*file*/) {
      listings.push_back({row.at("name"), row.at("id"), row.at(look::Words("english", "german")),
                          row.at("icon").get<std::string>()});
    });
  };
  read("achievements", achievements_);
  read("leaderboards", boards_);
}

// No file means no progress yet. One that cannot be read leaves a warning and does not stop the
// launch.
void LocalGameServices::ReadProgress() {
  try {
    const std::optional<std::string> text = Application::Data().Read(kProgressFile);
    if (!text) return;
    const auto kept = nlohmann::json::parse(*text);
    kept.at("completed").get_to(progress_.completed);
    for (const auto& best : kept.at("bestScores").items()) {
      // Skips a score that is not a whole number and still takes the others.
      if (best.value().is_number_integer()) progress_.bestScores[best.key()] = best.value();
    }
  } catch (const std::exception& exception) {
    Log::Warning(std::string("gameServices: the kept progress is unreadable: ") + exception.what());
  }
}

// Writes the file first and takes over the new progress afterwards. A failed write thus leaves
// progress_ as it was, and the same submission can be tried again.
GameServicesError LocalGameServices::Keep(Progress progress) {
  const nlohmann::json kept = {{"completed", progress.completed}, {"bestScores", progress.bestScores}};
  try {
    Application::Data().Replace(kProgressFile, kept.dump(2) + "\n");
  } catch (const std::exception&) {
    return GameServicesError::Storage;
  }
  progress_ = std::move(progress);
  return GameServicesError::None;
}

void LocalGameServices::SignIn(std::function<void(bool success)> done) {
  Reach();
  Answer([this, done = std::move(done)] {
    // Changes with the answer, not with the call, so a submission made in between still gets
    // NotSignedIn.
    signedIn_ = acceptsSignIn_;
    done(signedIn_);
  });
}

// Complete does its work at once, and just the outcome waits for Answer. With the fault
// "neverAnswers" the achievement is therefore stored although done is not called.
void LocalGameServices::SubmitAchievement(std::string_view name, Submitted done) {
  Reach();
  Report(Complete(name), std::move(done));
}

void LocalGameServices::SubmitScore(std::int64_t score, std::string_view board, Submitted done) {
  Reach();
  Report(Post(score, board), std::move(done));
}

GameServicesError LocalGameServices::Complete(std::string_view name) {
  if (!signedIn_) return GameServicesError::NotSignedIn;
  const Listing* achievement = FindByName(achievements_, name);
  if (achievement == nullptr) return GameServicesError::NotFound;
  // Callers use names, but progress is kept by id, so renaming a listing does not lose what was
  // earned.
  if (progress_.completed.contains(achievement->id)) return GameServicesError::AlreadySubmitted;

  Progress next = progress_;
  next.completed.insert(achievement->id);
  const GameServicesError error = Keep(std::move(next));
  if (error == GameServicesError::None)
    Record("achievement", {{"name", achievement->name}, {"id", achievement->id}});
  return error;
}

GameServicesError LocalGameServices::Post(std::int64_t score, std::string_view board) {
  if (!signedIn_) return GameServicesError::NotSignedIn;
  const Listing* listing = FindByName(boards_, board);
  if (listing == nullptr) return GameServicesError::NotFound;
  const auto best = progress_.bestScores.find(listing->id);
  // A score has to beat the best one: with 500 kept, 400 and 500 count as already submitted, and
  // 501 is written.
  if (best != progress_.bestScores.end() && best->second >= score) return GameServicesError::AlreadySubmitted;

  Progress next = progress_;
  next.bestScores[listing->id] = score;
  const GameServicesError error = Keep(std::move(next));
  if (error == GameServicesError::None) Record("score", {{"board", listing->name}, {"score", score}});
  return error;
}

void LocalGameServices::Report(GameServicesError error, Submitted done) {
  // A repeated submission counts as a success, since the service already holds it; the error still
  // lets the caller tell the two apart.
  const bool success = error == GameServicesError::None || error == GameServicesError::AlreadySubmitted;
  Answer([done = std::move(done), success, error] { done(success, error); });
}

void LocalGameServices::LoadAchievements(std::function<void(const std::vector<PlatformAchievement>&)> done) {
  Reach();
  // Reads progress_ when the answer runs, so an achievement completed after the call is included.
  Answer([this, done = std::move(done)] {
    std::vector<PlatformAchievement> loaded;
    for (const Listing& achievement : achievements_) {
      loaded.push_back({achievement.id, progress_.completed.contains(achievement.id)});
    }
    done(loaded);
  });
}

void LocalGameServices::ShowAchievements() {
  Reach();
  Record("showAchievements");
  Node& list = OpenList("platformAchievements", look::Words("Achievements", "Erfolge"), achievements_.size());
  for (const Listing& achievement : achievements_) {
    const bool completed = progress_.completed.contains(achievement.id);
    AddRow(list, achievement,
           completed ? look::Words("Earned", "Erreicht") : look::Words("Not yet", "Noch nicht"), completed);
  }
}

void LocalGameServices::ShowLeaderboards() {
  Reach();
  Record("showLeaderboards");
  Node& list = OpenList("platformLeaderboards", look::Words("Your best", "Deine Bestwerte"), boards_.size());
  for (const Listing& board : boards_) {
    const auto best = progress_.bestScores.find(board.id);
    const bool posted = best != progress_.bestScores.end();
    AddRow(list, board, posted ? std::to_string(best->second) : look::Words("No score yet", "Noch kein Wert"),
           posted);
  }
}

Node& LocalGameServices::OpenList(std::string name, std::string title, std::size_t rows) {
  // The sheet's margins, heading and button.
  constexpr float kFrameHeight = 390;
  // Eight rows give 390 + 8 * 156 = 1638 and fit whole; nine would need 1794, so the sheet stops
  // at 1700 and the list scrolls.
  constexpr float kMaxSheetHeight = 1700;
  const float listHeight = kRowPitch * static_cast<float>(rows);

  // Both lists share screen_, so a sheet that is still open goes before the handle takes the new
  // one.
  if (screen_) screen_->DestroyNow();
  const look::Sheet sheet =
      look::OpenSheet(node(), std::move(name), look::Words("Game services", "Spieldienste"), std::move(title),
                      std::min(kFrameHeight + listHeight, kMaxSheetHeight));
  screen_ = sheet.scrim;
  // The inset keeps the rows clear of the button at the sheet's bottom.
  Node& view = sheet.body.AddChild("list", Fill().Inset(0, 0, 0, look::kButtonHeight + 24));
  Node& content = view.AddChild("content", Top(listHeight).Pivot(0.5f, 1));
  view.Add<ScrollView>().content = content;
  look::MainButton(sheet.body, "close", look::Words("Done", "Fertig"), Bottom(look::kButtonHeight),
                   [this] { screen_->Destroy(); });
  return content;
}
