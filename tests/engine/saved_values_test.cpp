/*
 * Checks the saved values at three levels: the text encoding, where a checksum and a strict parser
 * must refuse damage; ValueFile, which keeps a current and a previous copy and falls back to the
 * older one; and the store behind Prefs, which delays, retries and flushes writes. Reading back
 * goes through a fresh ValueFile, so the tests see the files and not the memory of the object that
 * wrote them. A listener collects notices, which tell a silent load from a reported recovery.
 */
#include <cfloat>
#include <climits>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/math/random.h"
#include "engine/storage/saved_values_store.h"

namespace kestrun {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    // Inserting an empty buffer sets failbit on bytes, but str() still gives an empty string, so
    // an emptied file reads as one.
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const fs::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

/// A body with a true checksum line, as 64-bit FNV-1a gives it, so that only its content is wrong.
std::string Sealed(std::string_view body) {
    uint64_t hash = 0xcbf29ce484222325;
    // Without the cast, a byte above 0x7f would be sign-extended where char is signed and would
    // flip the upper bits of the hash too.
    for (const char byte : body) hash = (hash ^ static_cast<uint8_t>(byte)) * 0x100000001b3;
    return fmt::format("{}check {:016x}\n", body, hash);
}

/// A fresh folder, and every notice said while the test runs.
class SavedValuesTest : public testing::Test {
protected:
    SavedValuesTest() {
        char name[] = "/tmp/kestrun-saved-XXXXXX";
        folder = ::mkdtemp(name);
        Log::SetListener([this](std::string_view line) {
            if (line.starts_with("notice: ")) notices.emplace_back(line);
        });
    }
    ~SavedValuesTest() override {
        Log::SetListener({});
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(folder);
    }

    bool Noticed(std::string_view text) const {
        return std::ranges::any_of(notices,
                                   [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }
    SavedMap OnDisk() const { return ValueFile(folder).Load(); }

    fs::path folder;
    std::vector<std::string> notices;
};

// Chosen to upset a text format: an empty key, line breaks, zero bytes, bytes that are not UTF-8,
// and a key that spells out a check line of its own. The strings with zero bytes give their
// length, since a plain literal would be cut at the first zero.
const SavedMap anyText = {
    {"", std::string("")},
    {"plain", std::string("words with spaces")},
    {"line\nbreaks\r\n", std::string("one\ntwo\n")},
    {std::string("nul\0inside", 10), std::string("\0\0", 2)},
    {"\xff\xfe not UTF-8 \xc3", std::string("\x80\xbf\xc0")},
    {"3:fake 4:\ncheck 0000000000000000\n", std::string("i 1:x 5\n")},
    {"ü ✓ ⚠", std::string("日本")},
    {"highest", INT_MAX},
    {"lowest", INT_MIN},
    {"minus", -1},
    {"tenth", 0.1f},
    {"negative zero", -0.f},
    {"tiny", FLT_TRUE_MIN},
    {"huge", -FLT_MAX},
    {"infinite", HUGE_VALF},
};

TEST_F(SavedValuesTest, AnyTextAndNumberRoundTrip) {
    const std::optional<SavedMap> decoded = DecodeValues(EncodeValues(anyText));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(*decoded, anyText);
    // -0.f equals 0.f, so the comparison above would not notice a lost sign.
    EXPECT_TRUE(std::signbit(std::get<float>(decoded->at("negative zero"))));

    std::string error;
    ASSERT_TRUE(ValueFile(folder).Save(anyText, error)) << error;
    EXPECT_EQ(OnDisk(), anyText);
    EXPECT_TRUE(notices.empty());
}

TEST_F(SavedValuesTest, AnyDamageIsRejected) {
    const std::string good = EncodeValues({{"key", std::string("value")}, {"count", 7}});
    for (size_t length = 0; length < good.size(); ++length) {
        ASSERT_FALSE(DecodeValues(good.substr(0, length))) << "cut to " << length;
    }
    for (size_t at = 0; at < good.size(); ++at) {
        std::string flipped = good;
        // Flips one bit, which turns k into K or a line break into an asterisk. A hex letter in
        // the checksum changes only its case and must be refused as well.
        flipped[at] ^= 0x20;
        ASSERT_FALSE(DecodeValues(flipped)) << "changed at " << at;
    }
    const std::string header = "kestrun saved values 1\n";
    const char* wrongBodies[] = {
        "i 3:key 1.5\n",           // a fraction in an int
        "f 3:key many\n",          // words in a float
        "x 3:key 1\n",             // no such type
        "i 3:key 99999999999\n",   // beyond an int
        "s 3:key 9:short\n",       // a length past the end
        "i 3:key 1\ni 3:key 2\n",  // a key twice
        "i 3:key 1",               // no end of line
        "i 3:key 1\ntrailing",     // a part line
    };
    for (const char* body : wrongBodies) EXPECT_FALSE(DecodeValues(Sealed(header + body))) << body;
    EXPECT_TRUE(DecodeValues(Sealed(header + "i 3:key 1\n")));  // the same seal on a sound body passes
    EXPECT_FALSE(DecodeValues(good + "\n"));
}

TEST_F(SavedValuesTest, DamagedFileIsSetAsideAndTheLastGoodCopyRead) {
    const SavedMap older = {{"coins", 10}};
    const SavedMap newer = {{"coins", 20}};
    struct Damage {
        const char* name;
        std::function<std::string(const std::string& good)> make;
    };
    const Damage damages[] = {
        {"truncated", [](const std::string& good) { return good.substr(0, good.size() / 2); }},
        {"emptied", [](const std::string&) { return std::string(); }},
        {"garbage", [](const std::string&) { return std::string("\x89PNG\r\n\x1a\n\0\0\0", 11); }},
        {"wrong type", [](const std::string&) { return Sealed("kestrun saved values 1\nf 5:coins twenty\n"); }},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        // Start from no folder at all, so that a .damaged file of the last case cannot take the
        // name this one expects. Save creates the folder again.
        fs::remove_all(folder);
        notices.clear();
        ValueFile writer(folder);
        std::string error;
        // The second save is what leaves older at PreviousPath, the copy that Load must fall back
        // to.
        ASSERT_TRUE(writer.Save(older, error) && writer.Save(newer, error)) << error;
        const std::string bad = damage.make(ReadFile(writer.Path()));
        WriteFile(writer.Path(), bad);

        ValueFile reader(folder);
        EXPECT_EQ(reader.Load(), older);
        EXPECT_TRUE(Noticed("damaged")) << testing::PrintToString(notices);
        EXPECT_FALSE(fs::exists(reader.Path()));
        const fs::path aside = reader.Path().string() + ".damaged";
        EXPECT_EQ(ReadFile(aside), bad);

        // Saving afresh keeps both the good copy and what was set aside.
        ASSERT_TRUE(reader.Save({{"coins", 30}}, error)) << error;
        EXPECT_EQ(OnDisk(), (SavedMap{{"coins", 30}}));
        EXPECT_EQ(ValueFile(folder).Load(), (SavedMap{{"coins", 30}}));
        EXPECT_EQ(ReadFile(aside), bad);
        // Load has moved the damaged file away, so this save had no current file to make the
        // previous copy from, and older must still be there.
        EXPECT_EQ(DecodeValues(ReadFile(reader.PreviousPath())), older);
    }
}

TEST_F(SavedValuesTest, BothCopiesDamagedGivesDefaultsAndKeepsBoth) {
    ValueFile file(folder);
    WriteFile(file.Path(), "first");
    WriteFile(file.PreviousPath(), "second");
    // This takes the first name, so the current file must go to .damaged-2 instead of replacing
    // it. The previous copy has its own base name and gets a plain .damaged.
    WriteFile(file.Path().string() + ".damaged", "from before");
    EXPECT_TRUE(file.Load().empty());
    EXPECT_EQ(ReadFile(file.Path().string() + ".damaged"), "from before");
    EXPECT_EQ(ReadFile(file.Path().string() + ".damaged-2"), "first");
    EXPECT_EQ(ReadFile(file.PreviousPath().string() + ".damaged"), "second");
}

TEST_F(SavedValuesTest, KillAtAnyMomentLeavesTheOldOrTheNewValues) {
    // The child saves a count over and over, and says each time it has. A kill can stop it anywhere in a save.
    const auto valuesFor = [](int count) {
        // The padding follows from count alone, so the parent can rebuild the whole expected map.
        // Its length jumps about, 97 bytes for 1, 29973 for 309 and 70 for 310, so that a mix of
        // two saves would not compare equal.
        return SavedMap{{"count", count}, {"padding", std::string(static_cast<size_t>(count) * 97 % 30000, 'p')}};
    };
    RandomSequence random(17);
    int count = 0;
    for (int round = 0; round < 30; ++round) {
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeEnds[0]);
            ValueFile file(folder);
            file.Load();
            std::string error;
            for (int next = count + 1;; ++next) {
                // _exit ends the child on the spot. Leaving the loop instead would carry on with
                // the test in the child, whose fixture would then remove the folder the parent
                // still uses.
                if (!file.Save(valuesFor(next), error)) ::_exit(1);
                if (::write(pipeEnds[1], &next, sizeof next) != sizeof next) ::_exit(1);
            }
        }
        ::close(pipeEnds[1]);
        // Waiting for the first save, however slow the disk, makes every round kill a child that is saving.
        int saved = count;
        ASSERT_EQ(::read(pipeEnds[0], &saved, sizeof saved), static_cast<ssize_t>(sizeof saved));
        ::usleep(static_cast<useconds_t>(random.Int(0, 20000)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself";
        // With the child dead and the parent's write end closed, read drains the counts left in
        // the pipe and then gives 0, which ends the loop. saved is then the last save the child
        // reported.
        for (int said; ::read(pipeEnds[0], &said, sizeof said) == sizeof said;) saved = said;
        ::close(pipeEnds[0]);

        const SavedMap loaded = OnDisk();
        ASSERT_TRUE(notices.empty()) << testing::PrintToString(notices);
        ASSERT_TRUE(loaded.contains("count") || saved == 0);
        const int found = loaded.contains("count") ? std::get<int>(loaded.at("count")) : 0;
        // The child can die after a save has taken effect but before it says so. With 7 as the
        // last count said, the disk may hold 7 or 8, but nothing older or newer.
        ASSERT_TRUE(found == saved || found == saved + 1) << "found " << found << " after " << saved;
        ASSERT_EQ(loaded, found ? valuesFor(found) : SavedMap{});
        count = found;
    }
}

TEST_F(SavedValuesTest, ValuesReadBackByTypeAndLastOnDisk) {
    {
        // Nothing in this block flushes, so what is on disk after it must come from the end of
        // saved.
        SavedValues saved(folder);
        Prefs::SetInt("lives", 3);
        Prefs::SetFloat("volume", 0.5f);
        Prefs::SetString("name", std::string("a\0b", 3));
        EXPECT_EQ(Prefs::Int("lives"), 3);
        EXPECT_EQ(Prefs::Float("lives", 9), 9);  // another type reads as the default
        EXPECT_EQ(Prefs::Int("volume", -1), -1);
        EXPECT_EQ(Prefs::String("missing", "none"), "none");
        EXPECT_EQ(Prefs::Int("missing"), 0);
        EXPECT_TRUE(Prefs::Has("name"));

        // AddInt stops at the ends of int instead of wrapping: INT_MAX - 1 plus 5 gives INT_MAX. A
        // missing key counts as 0, so low goes straight to INT_MIN. The sum of INT_MAX and INT_MIN
        // fits and is -1.
        Prefs::SetInt("high", INT_MAX - 1);
        EXPECT_EQ(Prefs::AddInt("high", 5), INT_MAX);
        EXPECT_EQ(Prefs::AddInt("low", INT_MIN), INT_MIN);
        EXPECT_EQ(Prefs::AddInt("low", -1), INT_MIN);
        EXPECT_EQ(Prefs::AddInt("high", INT_MIN), -1);
        Prefs::SetString("gone", "soon");
        Prefs::Delete("gone");
        EXPECT_FALSE(Prefs::Has("gone"));
        Prefs::SetInt("lives", 4);  // a key may change its type
        Prefs::SetFloat("lives", 2.5f);
    }
    const SavedMap expected = {
        {"lives", 2.5f}, {"volume", 0.5f}, {"name", std::string("a\0b", 3)}, {"high", -1}, {"low", INT_MIN}};
    EXPECT_EQ(OnDisk(), expected);
    SavedValues again(folder);
    EXPECT_EQ(Prefs::String("name"), std::string("a\0b", 3));
    EXPECT_EQ(Prefs::Float("lives"), 2.5f);
}

TEST_F(SavedValuesTest, WritesWithinASecondOfTheFirstChange) {
    SavedValues::Store store(folder);
    // The store takes its time from Update, so the first set counts as made at 100. At 100.3
    // nothing is written yet and at 100.7 both values are, so a later change joins the waiting
    // write.
    store.Update(100);
    store.Set("a", 1);
    store.Update(100.1);
    store.Set("b", 2);
    store.Update(100.3);
    EXPECT_TRUE(OnDisk().empty());
    store.Update(100.7);
    EXPECT_EQ(OnDisk(), (SavedMap{{"a", 1}, {"b", 2}}));
    EXPECT_FALSE(store.HasUnsaved());

    // Setting what is already there changes nothing and needs no write.
    EXPECT_FALSE(store.Set("a", 1));
    EXPECT_FALSE(store.HasUnsaved());
    EXPECT_FALSE(store.Delete("none"));
    EXPECT_TRUE(store.Set("a", 1.f));
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(OnDisk(), (SavedMap{{"a", 1.f}, {"b", 2}}));
}

TEST_F(SavedValuesTest, MemoryOnlyWithoutAFolder) {
    SavedValues::Store store({});
    EXPECT_TRUE(store.Set("a", 1));
    EXPECT_FALSE(store.HasUnsaved());
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(std::get<int>(*store.Find("a")), 1);
}

TEST_F(SavedValuesTest, FailedWriteIsReportedKeptAndRetried) {
    struct Breakage {
        const char* name;
        fs::path place;
        std::function<void()> breakIt, mend;
    };
    const fs::path blocker = folder / "blocker";
    std::vector<Breakage> breakages = {
        {"a folder under a plain file", blocker / "data", [&] { WriteFile(blocker, "in the way"); },
         [&] { fs::remove(blocker); }},
    };
    // Permissions stop only those who are not root.
    if (::geteuid() != 0) {
        const fs::path locked = folder / "locked";
        // These copy locked, which is gone by the time they run. The lambdas above can refer to
        // blocker, which lives as long as the test.
        breakages.push_back({"a read-only folder", locked,
                             [=] {
                                 fs::create_directories(locked);
                                 fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
                             },
                             [=] { fs::permissions(locked, fs::perms::owner_all); }});
    }
    for (const Breakage& breakage : breakages) {
        SCOPED_TRACE(breakage.name);
        notices.clear();
        breakage.breakIt();
        SavedValues::Store store(breakage.place);
        // Sets the clock to 0, so that the failed flush counts from there and the retry falls due
        // at retryDelay.
        store.Update(0);
        store.Set("score", 12);
        EXPECT_FALSE(store.Flush());
        EXPECT_TRUE(Noticed("could not be saved")) << testing::PrintToString(notices);
        EXPECT_EQ(std::get<int>(*store.Find("score")), 12);
        EXPECT_TRUE(store.HasUnsaved());

        breakage.mend();
        store.Update(SavedValues::Store::retryDelay / 2);
        EXPECT_TRUE(store.HasUnsaved());  // it waits before trying again
        store.Update(SavedValues::Store::retryDelay);
        EXPECT_FALSE(store.HasUnsaved());
        EXPECT_TRUE(Noticed("saved again"));
        EXPECT_EQ(ValueFile(breakage.place).Load(), (SavedMap{{"score", 12}}));
    }
}

}  // namespace
}  // namespace kestrun
