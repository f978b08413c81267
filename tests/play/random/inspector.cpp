/*
 * Turns whatever is wrong in a running game into a GameFault. CheckGame goes through the log, the
 * save file and the master's numbers, then has Survey bring the list of shown nodes up to date,
 * and last reads the labels in that list whose text has changed. What was seen before is kept
 * between calls (the last save, the nodes and their checked texts), so an unchanged screen is not
 * judged again. The first fault found ends the look.
 */
#include "play/random/inspector.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include "core/save/save_manager.h"
#include "core/save/soundness.h"

namespace {

// These are matched as parts of a text, with regard to case. A bare "nan" would be found in
// "finance", hence the longer forms for lower case.
constexpr std::array<std::string_view, 8> kNeverShown{"<err-localization>", "{", "}",    "NaN",
                                                      "Infinity",           "∞", "$nan", "$inf"};
// Of a service that has been told to throw.
constexpr std::string_view kOrderedFailure = " service failed.";

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string::npos; }

// No word of either language has a capital before an underscore.
bool HasRawKey(std::string_view text) {
  // In "CONFIRM_BUTTON" the pair "M_" matches. The first character is taken as unsigned because
  // std::isupper must not be given a negative value, which a byte of a UTF-8 letter could be.
  return std::adjacent_find(text.begin(), text.end(), [](unsigned char first, char second) {
           return second == '_' && std::isupper(first) != 0;
         }) != text.end();
}

// An exception counts unless it was ordered. A plain error counts if it names a missing key or
// mentions an exception in its text; other errors pass.
bool IsFailure(const LogEntry& entry) {
  if (entry.type != LogType::Exception && entry.type != LogType::Error) return false;
  if (Contains(entry.text, kOrderedFailure)) return false;
  // A dialog looks up plain texts too, so only what reads like a key counts as missing.
  if (entry.text.starts_with("Localization error") && HasRawKey(entry.text)) return true;
  return entry.type == LogType::Exception || Contains(ToLower(entry.text), "exception");
}

void CheckNamesOfChildren(const Node& parent) {
  std::vector<std::string_view> names;
  for (const Node* child : parent.Children()) {
    if (child->IsShown()) names.emplace_back(child->name());
  }
  // Sorting brings equal names side by side, which is where adjacent_find looks. Hidden children
  // were left out, so they may share a name.
  std::sort(names.begin(), names.end());
  const auto twin = std::adjacent_find(names.begin(), names.end());
  if (twin != names.end()) throw GameFault("Two nodes are " + parent.Path() + "/" + std::string(*twin) + ".");
}

}  // namespace

// Survey has to run before the loop, which reads the shown_ list that it rebuilds.
void Inspector::CheckGame() {
  CheckLog();
  CheckFiles();
  CheckNumbers();
  Survey();
  for (SeenNode* seen : shown_) {
    if (const Text* label = seen->label.Get(); label != nullptr && label->text() != seen->checkedText)
      CheckText(*seen);
  }
}

void Inspector::CheckLog() {
  game_.ClearEvents();
  // The exchange leaves the log empty, so an entry is judged once and not again after the next
  // input.
  for (const LogEntry& entry : std::exchange(game_.host().log, {})) {
    if (IsFailure(entry)) throw GameFault("Logged: " + entry.text);
  }
}

void Inspector::CheckFiles() {
  const MemoryFolder::Files& files = game_.folder().files;
  const auto save = files.find(Master::SaveFileName);
  // Having no save yet is no fault. A save equal to the last one checked is skipped, which spares
  // decoding it after each input.
  if (save == files.end() || save->second == checkedSave_) return;
  checkedSave_ = save->second;
  // Loading is tried on a separate PlayerData, so the running game is not touched. Failures become
  // GameFault because that is what the test catches and reports with its seed.
  try {
    SaveManager::PlayerData life = SaveManager::Decode(checkedSave_);
    SaveManager::PrepareForPlay(life);
  } catch (const std::exception& failure) {
    throw GameFault(std::string("The save does not load: ") + failure.what());
  }
}

void Inspector::CheckNumbers() const {
  const Master& master = game_.master();
  if (master.dataCorrupt) throw GameFault("The game refused its own save.");
  const std::initializer_list<std::pair<const char*, double>> numbers{
      {"cash", master.cash},
      {"gems", master.gems},
      {"bankBalance", master.bankBalance},
      {"lifetimeCash", master.lifetimeCash},
      {"piggyBank", master.piggyBank},
      {"multiplier", master.multiplier},
      {"experience", master.totalExp + master.crimeExp},
      {"hp", master.hp.currentValue + master.hp.maxValue},
      {"energy", master.energy.currentValue + master.energy.maxValue},
      {"hunger", master.hunger.currentValue + master.hunger.maxValue},
      {"skills",
       master.vitality + master.stamina + master.resilience + master.intelligence + master.charisma}};
  // Some entries are sums, which is enough here: a NaN or an infinity in one part leaves the sum
  // not finite.
  for (const auto& [name, value] : numbers) {
    if (!std::isfinite(value)) throw GameFault(std::string(name) + " is not finite.");
  }
}

// Only a node that was not in its place at the last look can have brought a twin.
void Inspector::Survey() {
  // Matches the new list with the old one from both ends and handles what lies between. If A B C D
  // has become A B X D, the front stops at X and C, the back matches D, and only X is looked at
  // and put in the place of C.
  const std::vector<Node*> nodes = game_.runtime().ShownNodes();
  const auto isSame = [](const Node* node, const SeenNode* seen) { return seen->node.Get() == node; };
  const auto front = std::mismatch(nodes.begin(), nodes.end(), shown_.begin(), shown_.end(), isSame);
  // The backward search stops where the forward one ended. Without that limit an unchanged list
  // would be matched twice, and the two ranges would overlap.
  const auto back = std::mismatch(nodes.rbegin(), std::make_reverse_iterator(front.first), shown_.rbegin(),
                                  std::make_reverse_iterator(front.second), isSame);
  std::vector<SeenNode*> changed;
  std::vector<const Node*> parents;
  for (auto node = front.first; node != back.first.base(); ++node) {
    // Pointers to the elements of an unordered_map stay valid when it grows, so shown_ can hold
    // them. Nothing may be erased from seen_ while they are in use.
    SeenNode& seen = seen_[*node];
    // An entry that still has its node keeps its checkedText, so a node that was hidden and comes
    // back unchanged is not read again.
    if (!seen.node) seen = {*node, (*node)->Get<Text>(), ControlOn(**node), {}};
    changed.push_back(&seen);
    if ((*node)->parent() != nullptr && (*node)->parent()->ChildCount() > 1)
      parents.push_back((*node)->parent());
  }
  shown_.insert(shown_.erase(front.second, back.second.base()), changed.begin(), changed.end());

  // A parent with several changed children is in the list several times; sorting and unique leave
  // it once.
  std::sort(parents.begin(), parents.end());
  parents.erase(std::unique(parents.begin(), parents.end()), parents.end());
  for (const Node* parent : parents) CheckNamesOfChildren(*parent);
}

void Inspector::CheckText(SeenNode& seen) const {
  // Noted before the early return, so that typed text too is passed over until it changes.
  seen.checkedText = seen.label->text();
  // What the player has typed is shown as it is.
  if (seen.node->GetInParents<InputField>() != nullptr) return;
  std::string text = seen.checkedText;
  const std::string& name = game_.master().characterName;
  // The player's name may itself hold rubbish that was typed in, so its first occurrence is taken
  // out before the search. An empty name is found at 0 and erases nothing.
  if (const std::size_t at = text.find(name); at != std::string::npos) text.erase(at, name.size());

  const auto isIn = [&text](std::string_view part) { return Contains(text, part); };
  if (HasRawKey(text) || std::any_of(kNeverShown.begin(), kNeverShown.end(), isIn)) {
    throw GameFault(seen.node->Path() + " shows \"" + seen.checkedText + "\".");
  }
}
