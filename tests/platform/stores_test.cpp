/*
 * Tests named stores of typed values that are kept in files. Changes stay in memory until
 * writeChanged or close puts them on the disk, and a store opened after that reads them back. The
 * later tests make the files fail or hold broken text, where old data must survive.
 */
#include "platform/stores.h"

#include <cmath>

#include <gtest/gtest.h>

#include "support/fake_files.h"
#include "support/log_capture.h"

namespace whisk {
namespace {

class StoresTest : public testing::Test {
protected:
    /// What a new process would find.
    std::optional<double> savedScore() { return Stores(files).open("save").number("score"); }

    LogCapture log;
    FakeFiles files;
    Stores stores{files};
};

TEST_F(StoresTest, KeepsEveryKindOfValueForTheNextRun) {
    // JSON has no literal for infinity or NaN, and the text "nan" must come back as text, not as a
    // number.
    const StoreTable table{{"none", {}}, {"on", true}, {"far", -INFINITY}, {"word", std::string("nan")}};
    Store& store = stores.open("maker/list");
    store.setFlag("flag", false);
    store.setNumber("number", 0.1);
    store.setNumber("nan", NAN);
    store.setText("text", "größer \"\n");
    // Never read back: it is here to show that such a text doesn't spoil the rest of the store.
    store.setText("not UTF-8", "a\xff");
    store.setTable("table", table);
    stores.close();

    const Store& again = stores.open("maker/list");
    EXPECT_EQ(again.flag("flag"), false);
    EXPECT_EQ(again.number("number"), 0.1);
    EXPECT_TRUE(std::isnan(again.number("nan").value()));
    EXPECT_EQ(again.text("text"), "größer \"\n");
    EXPECT_EQ(again.table("table"), table);
    // Asking for a value as another type gives nothing instead of a conversion.
    EXPECT_FALSE(again.number("text") || again.text("table") || again.table("flag"));
}

TEST_F(StoresTest, WritesOnceAFrameAndOnlyAfterAChange) {
    stores.open("save").setNumber("score", 1);
    stores.open("save").setNumber("score", 2);
    stores.writeChanged();
    stores.open("save").setNumber("score", 2);
    stores.writeChanged();
    // The first two changes share one write. The third sets the value that is already there, so it
    // causes none.
    EXPECT_EQ(files.writes(), 1);
    EXPECT_EQ(savedScore(), 2);
}

TEST_F(StoresTest, LogsAFailedWriteOnceAndTriesAgainAtTheEnd) {
    files.setWritable(Folder::storage, false);
    stores.open("save").setNumber("score", 1);
    stores.writeChanged();
    stores.writeChanged();
    // Two failed attempts give one error, and the value stays readable in memory until close tries
    // again.
    EXPECT_EQ(log.errors().size(), 1U);
    EXPECT_EQ(stores.open("save").number("score"), 1);

    files.setWritable(Folder::storage, true);
    stores.close();
    EXPECT_EQ(savedScore(), 1);
}

TEST_F(StoresTest, SetsAsideEachUnreadableStoreAndStartsEmpty) {
    int number = 0;
    // An empty file, a cut-off object, a list instead of an object, and a table inside a table.
    for (const std::string broken : {"", R"({"score": 1)", "[1]", R"({"score": 1, "t": {"a": {}}})"}) {
        files.write(Folder::storage, "stores/save.json", broken);
        EXPECT_FALSE(stores.open("save").contains("score")) << broken;
        stores.open("save").setNumber("score", 2);
        stores.close();
        // The number rises with each broken file, 1 to 4, so an earlier one set aside is not
        // overwritten.
        EXPECT_EQ(files.read(Folder::storage, "stores/save.json.unreadable-" + std::to_string(++number)),
                  broken);
        EXPECT_EQ(savedScore(), 2);
    }
}

TEST_F(StoresTest, NeverOverwritesAStoreThatItCouldNeitherReadNorSetAside) {
    files.write(Folder::storage, "stores/save.json", R"({"score": 7})");
    for (const int readsThenRenames : {0, 1, 2, 3}) {
        files.failOperation(readsThenRenames);
    }
    stores.open("save").setNumber("score", 0);
    stores.writeChanged();
    // Read through the same fake files, so the failures must be used up by now. The 7 shows that
    // the 0 never reached the disk.
    EXPECT_EQ(savedScore(), 7);
}

}  // namespace
}  // namespace whisk
