/*
 * Checks how a save is read from and written to the binary serialization format of .NET. Small
 * helpers build records byte by byte, and Stream wraps them in a header, one library and the
 * closing record, so a test spells out only the objects it is about. Decoded values are compared
 * with expected ones, while damaged or lying streams must end in BadStream. The sample save serves
 * as the model for the writer, and cloning is held to what a save keeps.
 */
#include <gmock/gmock.h>

#include <limits>

#include "core/save/cloning.h"
#include "core/save/saves.h"
#include "support/paths.h"

namespace {

using namespace Nrbf;
using namespace std::string_literals;
using SystemExtensions::Cloning;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::int32_t kHuge = std::numeric_limits<std::int32_t>::max();

// Streams are put together by hand here, so that the writer has no say in them.
std::string Int(std::int32_t number) { return {reinterpret_cast<const char*>(&number), sizeof number}; }
// The length goes into a single byte, which holds up to 127 only: a set high bit would mean that
// the length goes on in the next byte.
std::string Name(const std::string& text) { return static_cast<char>(text.size()) + text; }
std::string Stream(const std::string& records) {
  // The root must be object 1, and the id 2 is taken by the library. Without its suffix the first
  // literal would be empty, as it starts with a zero byte.
  return "\0"s + Int(1) + Int(-1) + Int(1) + Int(0) + "\x0C" + Int(2) + Name("Orvia2") + records + "\x0B";
}
std::string Reference(int id) { return "\x09" + Int(id); }
std::string ObjectArray(int id, int length) { return "\x10" + Int(id) + Int(length); }
std::string Nulls(int count) { return "\x0E" + Int(count); }
// The root, whose items are the object 3.
std::string ListOf(int size) {
  // After the names come the types: 5 for an array of objects, 0 for a primitive, then 8, which
  // makes that primitive an Int32.
  return "\x04" + Int(1) + Name("System.Collections.Generic.List`1[[T]]") + Int(2) + Name("_items") +
         Name("_size") + "\x05\0\x08"s + Reference(3) + Int(size);
}

std::string Repeated(const std::string& bytes, int times) {
  std::string all;
  for (int i = 0; i < times; ++i) all += bytes;
  return all;
}

// The root, an object with this many members, all of them null.
std::string NullMembers(int count) {
  return "\x02" + Int(1) + Name("A") + Int(count) + Repeated(Name(""), count) + Nulls(count);
}

TEST(SaveStream, TheSampleReadsToItsValuesAndSurvivesBeingWritten) {
  OrderedJson expected = OrderedJson::parse(ReadTestData("midgame.json"));
  // Its life was written before the transactions were kept.
  expected["grantedTransactions"] = OrderedJson::array();
  const PlayerData data = SaveManager::Decode(SampleSave());
  EXPECT_EQ(JsonOf(data), expected);
  EXPECT_THAT(data.gaps, ElementsAre("grantedTransactions"));

  PlayerData kept = data;
  // The sample holds no transactions, so only a written save can show that they come back.
  kept.grantedTransactions = {"GPA.3372-0001", "local-2"};
  expected["grantedTransactions"] = {"GPA.3372-0001", "local-2"};
  EXPECT_EQ(JsonOf(SaveManager::Decode(SaveManager::Encode(kept))), expected);
}

// A life's record has one member more than the sample's, at the end: a list of texts.
std::string WithTransactions(const std::string& description, std::size_t nameLength, std::uint32_t members) {
  // A description is the class's name, a four-byte member count, the members' names and one type
  // byte per member, so the types start that many bytes before its end. For
  // SaveManager.PlayerData, 22 characters long, the count fills bytes 22 to 25 and the names start
  // at 26.
  const std::size_t typesStart = description.size() - members;
  return description.substr(0, nameLength) + Int(static_cast<std::int32_t>(members + 1)) +
         description.substr(nameLength + sizeof(std::int32_t),
                            typesStart - nameLength - sizeof(std::int32_t)) +
         Name("grantedTransactions") + description.substr(typesStart) +
         static_cast<char>(BinaryType::SystemClass);
}

// Our own reader would accept much that another would not.
TEST(SaveStream, ClassesAreDescribedAsInTheSample) {
  const std::string sample = SampleSave();
  const std::string written = SampleSave([](PlayerData&) {});
  const ObjectGraph graph(sample, Schema::Of<PlayerData>());
  // Visited objects are not remembered: one with two references is walked twice, and the walk
  // relies on the sample having no cycle.
  std::vector<Slot> toVisit{graph.root()};
  std::set<std::string_view> classes;
  while (!toVisit.empty()) {
    const ObjectGraph::Object& object = graph.ObjectIn(toVisit.back());
    toVisit.pop_back();
    for (const Slot slot : graph.SlotsOf(object)) {
      if (slot.kind == Slot::Kind::Object) toVisit.push_back(slot);
    }
    if (object.kind != ObjectGraph::Object::Kind::Class || !classes.insert(object.bytes).second) continue;
    // From the class's name to its members' types, which follow the last name.
    const std::string_view last = object.length == 0 ? object.bytes : graph.MembersOf(object).back().name;
    // Both views point into sample, so all that lies between them can be copied as one range.
    std::string description(object.bytes.begin(), last.end() + object.length);
    if (object.bytes == "SaveManager.PlayerData") {
      description = WithTransactions(description, object.bytes.size(), object.length);
    }
    EXPECT_NE(written.find(description), std::string::npos) << object.bytes;
  }
  // Without this count, a walk that ended early would pass with fewer classes compared.
  EXPECT_EQ(classes.size(), 33);
}

TEST(SaveStream, AnEmptyMapHasNoEntriesMember) {
  const std::string stream = Encode(OrderedMap<int>());
  EXPECT_THAT(stream, testing::Not(HasSubstr("KeyValuePairs")));
  EXPECT_TRUE(Decode<OrderedMap<int>>(stream).empty());
}

TEST(SaveStream, RowsAreReadByNameInAnyOrderOfObjects) {
  // The text 7 comes before the object that refers to it, the array 9 after it. The four type
  // bytes say object, primitive, array of strings and string; the 3 behind them makes the
  // primitive a character.
  const std::string stream = Stream(
      "\x06" + Int(7) + Name("Bed") + "\x05" + Int(1) + Name("Orvia.Furniture") + Int(4) + Name("level") +
      Name("mood") + Name("notes") + Name("furnitureName") + "\x02\0\x06\x01"s + "\x03" + Int(2) +
      // A boxed number, then a character and an array that no record has.
      "\x08\x08" + Int(4) + "ë" + Reference(9) + Reference(7) + "\x11" + Int(9) + Int(300) + Nulls(300));
  const auto piece = Decode<Orvia::Furniture>(stream);
  EXPECT_EQ(piece.furnitureName, "Bed");
  EXPECT_EQ(piece.level, 4);
  // The stream has neither of these members, so the defaults stand, a gate of 3600 among them.
  EXPECT_EQ(piece.currentProgress, 0);
  ASSERT_TRUE(piece.currentGate);
  EXPECT_FALSE(piece.currentGate->active);
  EXPECT_EQ(piece.currentGate->targetTime, 3600);
}

TEST(SaveStream, ClassesMayComeWithoutTheirMembersTypes) {
  const std::string arguments = "[[System.String, mscorlib, Version=2.0.0.0],[System.Int32, mscorlib]]";
  // Records 2 and 3 leave the types out, so only the expected class tells the reader that the four
  // bytes after Atlas are a number.
  const auto books = Decode<OrderedMap<int>>(Stream(
      "\x02" + Int(1) + Name("System.Collections.Generic.Dictionary`2" + arguments) + Int(3) +
      Name("Version") + Name("HashSize") + Name("KeyValuePairs") + Int(1) + Int(3) + Reference(3) +
      ObjectArray(3, 1) + "\x02" + Int(-4) + Name("System.Collections.Generic.KeyValuePair`2" + arguments) +
      Int(2) + Name("key") + Name("value") + "\x06" + Int(5) + Name("Atlas") + Int(9)));
  EXPECT_EQ(books.at("Atlas"), 9);

  // One run of nulls covers the second and the third member.
  const PlayerData data = SaveManager::Decode(
      Stream("\x03" + Int(1) + Name("SaveManager.PlayerData") + Int(5) + Name("foodMult") + Name("jobs") +
             Name("jobGate") + Name("characterGender") + Name("deathCount") + Int(2) + Int(10) + Nulls(2) +
             "\x03" + Int(-3) + Name("Master+Gender") + Int(1) + Name("value__") + Int(2) + Int(1) + Int(7)));
  // Of the numbers after the member names, 2 is the library's id, 10 the first member and 7 the
  // last. The gender comes as an object of its own, whose value__ is 1.
  EXPECT_EQ(data.foodMult, 10);
  EXPECT_FALSE(data.jobGate);
  EXPECT_EQ(data.characterGender, Master::Gender::Woman);
  EXPECT_EQ(data.deathCount, 7);
}

TEST(SaveStream, EveryTruncationOfTheSampleIsRefused) {
  const std::string sample = SampleSave();
  for (std::size_t size = 0; size < sample.size(); ++size) {
    ASSERT_THROW(SaveManager::Decode(sample.substr(0, size)), BadStream) << size;
  }
}

TEST(SaveStream, NoLengthIdOrDepthIsTrusted) {
  // The length comes in groups of seven bits, lowest first: 4 * 128 * 128 is 65,536, or 1 << 16.
  const std::string longText = "\x06" + Int(4) + "\x80\x80\x04" + std::string(1 << 16, 'x');
  // The first length decodes to 2,147,483,647; the second still announces another byte in its
  // fifth. The nested arrays all bear the id 1, yet it is the depth that must be reported. The
  // streams that unfold are short for what they claim: 1000 records of 14 bytes make a million
  // members, and 1000 references to one text make 65,536,000 letters.
  const std::pair<std::string, const char*> cases[]{
      {"\x06" + Int(1) + "\xFF\xFF\xFF\xFF\x07", "ends too early"},
      {"\x06" + Int(1) + "\xFF\xFF\xFF\xFF\xFF\x01", "no end"},
      {"\x04" + Int(1) + Name("A") + Int(kHuge), "ends too early"},
      {"\x0F" + Int(1) + Int(kHuge) + "\x06", "ends too early"},
      {"\x07" + Int(1) + "\x02" + Int(2) + Int(kHuge) + Int(kHuge), "too long"},
      {ObjectArray(1, -1), "negative"},
      {ObjectArray(1, 2) + Nulls(3), "does not fit"},
      {Repeated(ObjectArray(1, 1), 100'000), "nested"},
      {"\x01" + Int(1) + Int(1), "never described"},
      {ObjectArray(1, 0) + ObjectArray(1, 0), "used twice"},
      {NullMembers(1000) + Repeated("\x01" + Int(3) + Int(1) + Nulls(1000), 1000), "unfolds"},
      {ListOf(0), "leads nowhere"},
      {ListOf(kHuge) + ObjectArray(3, 0), "longer than"},
      {ListOf(1) + ObjectArray(3, 1) + Reference(1), "wrong type"},
      {ListOf(1000) + ObjectArray(3, 1000) + Repeated(Reference(4), 1000) + longText, "unfolds"},
  };
  for (const auto& [records, fault] : cases) {
    const std::string stream = Stream(records);
    EXPECT_THAT([&stream] { Decode<std::vector<std::string>>(stream); },
                testing::ThrowsMessage<BadStream>(HasSubstr(fault)));
  }
  EXPECT_THROW(SaveManager::Decode(Encode(Orvia::RVGate())), BadStream);
}

TEST(SaveStream, MissingRowsTakeNoMemoryAndAreReported) {
  // Five bytes of nulls stand for 2,147,483,647 rows, so room reserved by the claimed size would
  // run to gigabytes.
  const std::string stream = Stream(ListOf(kHuge) + ObjectArray(3, kHuge) + Nulls(kHuge));
  Decoder<std::vector<Orvia::Job>> decoder(stream);
  EXPECT_LE(decoder.Run().capacity(), 1);
  EXPECT_THAT(decoder.gaps(), ElementsAre("[]"));
}

TEST(SaveStream, AnyNameGivesValidJsonAndAValidStream) {
  const std::string tail = "\"\\\n\0\x7F😀"s + std::string(20'000, 'a');
  PlayerData data;
  // The byte FF occurs in no valid UTF-8, so it must turn into the replacement character U+FFFD.
  data.characterName = "\xFF" + tail;
  data.cash = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(JsonOf(data).at("characterName"), "\uFFFD" + tail);
  EXPECT_TRUE(JsonOf(data).at("cash").is_null());
  EXPECT_THAT(SaveManager::Encode(data), HasSubstr("\uFFFD" + tail));
  EXPECT_EQ(Cloning::DeepClone(data).characterName, "\uFFFD" + tail);
}

TEST(Cloning, CopiesWhatASaveWouldKeep) {
  Orvia::Item book;
  book.label = "Atlas";
  book.labelLocKey = "ITEM_ATLAS";
  book.progress = 3;
  const Orvia::Item copy = Cloning::DeepClone(std::vector{book}).at(0);
  EXPECT_EQ(copy.label, "Atlas");
  EXPECT_EQ(copy.progress, 3);
  // A save does not keep this member, so the clone comes without it.
  EXPECT_EQ(copy.labelLocKey, "");
}

}  // namespace
