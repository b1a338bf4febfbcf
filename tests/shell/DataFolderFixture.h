#pragma once
// A scratch data folder for start-up, font and image tests, made the current
// directory, with a program state of the test's own to load into, and the
// locale and the current directory put back afterwards.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>

#include <clocale>
#include <filesystem>
#include <string>
#include <vector>

#include "packdata/HudConfigParts.h"
#include "packdata/PackTestSupport.h"
#include "ui/AppData.h"

namespace KvxTest {

inline const std::filesystem::path BuiltDataFolder = KVX_DATA_DIR;

inline Bytes PngBytes(int width, int height, QColor color)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, "PNG"));
    return Bytes(bytes.begin(), bytes.end());
}

inline Bytes PackOf(const std::vector<Bytes>& entries)
{
    TPackLayout layout;
    for (const Bytes& entry : entries)
        layout.AddStream(ZlibStream(entry), std::uint32_t(entry.size()));
    return layout.Build();
}

// Every entry of a built pack, in order.
inline std::vector<Bytes> EntriesOf(const std::filesystem::path& pack)
{
    NS_KVX::TPackedFileReader reader;
    std::vector<Bytes> entries;
    for (std::uint32_t i = 0;; ++i) {
        const NS_KVX::TByteBuffer entry = reader.ReadEntryFromFile(pack, i);
        if (entry.Empty())
            return entries;
        entries.emplace_back(entry.begin(), entry.end());
    }
}

class DataFolderTest : public ::testing::Test {
protected:
    TScratchFolder Folder;
    std::filesystem::path SavedDirectory = std::filesystem::current_path();
    std::string SavedLocale = std::setlocale(LC_ALL, nullptr);

    NS_KVX::TAppData Data;

    ~DataFolderTest() override
    {
        std::filesystem::current_path(SavedDirectory);
        std::setlocale(LC_ALL, SavedLocale.c_str());
    }

    // The state back to what it is before a start-up, for the next run of one.
    void ResetAppData()
    {
        using namespace NS_KVX;
        Data.DataFolder.clear();
        Data.Reader.Zlib = TZlibDll::Instance();
        Data.ImgResources.clear();
        Data.Settings = TAppSettings();
        Data.Busy.Set(TBusyWith::Nothing);
        Data.Parts.Clear();
    }

    // The folder as the start-up names it.
    std::string FolderText() const { return Folder.Path.string() + "/"; }

    void CopyBuiltPack(const std::string& name) { std::filesystem::copy_file(BuiltDataFolder / name, Folder / name); }

    // A small image pack: a red 4 x 2 picture, bytes that are no image, a blue 8 x 8 picture.
    void WriteImagePack()
    {
        WriteFile(Folder / "ImgResources.kelmsdata",
                  PackOf({PngBytes(4, 2, Qt::red), ToBytes("not an image"), PngBytes(8, 8, Qt::blue)}));
    }

    // Everything a start-up reads, the settings aside.
    void MakeCompleteDataFolder()
    {
        CopyBuiltPack("FontResources.kelmsdata");
        CopyBuiltPack("HudConfigsParts.kelmsdata");
        WriteImagePack();
    }

    // The built font pack with entry `index` replaced by bytes that are no font.
    void WriteFontPackWithBrokenEntry(std::size_t index)
    {
        std::vector<Bytes> entries = EntriesOf(BuiltDataFolder / "FontResources.kelmsdata");
        ASSERT_GT(entries.size(), index);
        entries[index] = ToBytes("not a font");
        WriteFile(Folder / "FontResources.kelmsdata", PackOf(entries));
    }
};

} // namespace KvxTest
