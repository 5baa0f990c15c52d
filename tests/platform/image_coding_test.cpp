/*
 * Encodes pictures to PNG and JPEG and decodes them again, then feeds the decoder bytes that it
 * must refuse: other formats, files cut short and pictures too large. A refusal is an empty
 * result.
 */
#include "platform/image_coding.h"

#include <gtest/gtest.h>

namespace whisk {
namespace {

TEST(ImageCoding, PngKeepsPixelsAndTransparency) {
    const Image image{.width = 3, .height = 1, .pixels = {0xffff8001, 0x80800000, 0}};
    EXPECT_EQ(decodeImage(encodePng(image)), image);
}

TEST(ImageCoding, JpegKeepsTheColourAndIsOpaque) {
    // Alpha is the top byte, followed by red, green and blue. JPEG has no alpha, so 0x80 comes
    // back as 0xff while the colour bytes stay unscaled; the tolerance of 3 allows for lossy
    // coding.
    const Image decoded = decodeImage(encodeJpeg(Image::filled(9, 5, 0x80784010))).value();
    EXPECT_EQ(decoded.width, 9);
    EXPECT_EQ(decoded.height, 5);
    EXPECT_EQ(decoded.at(4, 2) >> 24, 0xffU);
    EXPECT_NEAR(decoded.at(4, 2) >> 16 & 0xff, 0x78, 3);
    EXPECT_NEAR(decoded.at(4, 2) & 0xff, 0x10, 3);
}

TEST(ImageCoding, RefusesWhatIsNoPngOrJpeg) {
    const std::string png = encodePng(Image::filled(8, 8, 0xff123456));
    // The cut PNG keeps its signature (8 bytes), its header chunk (25) and 12 bytes more, so it
    // starts out valid.
    const std::string cases[] = {"", "<html>", R"(<svg width="4" height="4"/>)", "\xff\xd8\xff",
                                 png.substr(0, 45)};
    for (const std::string& bytes : cases) {
        EXPECT_FALSE(decodeImage(bytes)) << bytes;
    }
}

TEST(ImageCoding, RefusesAPngCutShort) {
    const std::string png = encodePng(Image::filled(8, 8, 0xff123456));
    // The closing IEND chunk has no data: 4 bytes each for length, type and check make 12. Adding
    // 11 of them back below leaves only the last check byte missing.
    const std::size_t lastChunk = png.size() - 12;
    EXPECT_TRUE(decodeImage(png));
    EXPECT_FALSE(decodeImage(png.substr(0, lastChunk)));
    EXPECT_FALSE(decodeImage(png.substr(0, lastChunk + 11)));
    // The decoder would read this one's last chunk, whose check is wrong, again and again for ever.
    const std::string paletteWithoutPixels{
        "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x08\0\0\0\x08\x04\x03\0\0\0\x36\x21\xa3\xb8"
        "\0\0\0\x18PLTE\0\0\0\xff\xc0\xcb\xff\xc0\xcb\xff\xc0\xcb\xff\xc0\xcb\xff\xc0\xcb"
        "\xff\xc0\xcb\xff\xc0\xcb\x66\xb7\x73\x41\0\0\0\x07tRNS\0\xdb\xb7\x92\x6e\x49\x25\x60",
        85};
    EXPECT_FALSE(decodeImage(paletteWithoutPixels));
}

TEST(ImageCoding, RefusesASmallFileThatClaimsTooManyPixels) {
    // A JPEG decoder makes up the rows that a file lacks, so only the limit can refuse this one.
    std::string jpeg = encodeJpeg(Image::filled(8, 8, 0xff123456));
    // The marker ff c0 is followed by two length bytes and one precision byte, so the height
    // starts 5 bytes on, with the width behind it, two bytes each.
    const std::size_t heightAndWidth = jpeg.find("\xff\xc0") + 5;
    EXPECT_TRUE(decodeImage(jpeg.replace(heightAndWidth, 4, "\x01\x01\x01\x01")));
    // 0x1001 is 4097, which claims 16,785,409 pixels. The 0x0101 above is 257 and claims only
    // 66,049.
    EXPECT_FALSE(decodeImage(jpeg.replace(heightAndWidth, 4, "\x10\x01\x10\x01")));
}

TEST(ImageCoding, RefusesAStripTooLongToDraw) {
    constexpr int longest = maxImageSide;
    EXPECT_TRUE(decodeImage(encodePng(Image::filled(longest, 1))));
    // So few pixels can't break a limit on area; it is the length of one side that is refused,
    // here the width and below the height.
    EXPECT_FALSE(decodeImage(encodePng(Image::filled(longest + 1, 1))));
    EXPECT_FALSE(decodeImage(encodeJpeg(Image::filled(1, longest + 1))));
}

}  // namespace
}  // namespace whisk
