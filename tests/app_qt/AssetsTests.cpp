/*
 * Checks the image files that the application's constants refer to, by loading them from the
 * package folder and measuring their pixels. Package addresses are turned into file paths, loaded
 * in one pixel format and passed to small helpers that count visible pixels, average hues or look
 * for white. The tests cover sizes, logo backgrounds, transparent corners and the progression
 * across the four levels of each icon style. They rely on the level sets being listed from level
 * one to level four.
 */
#include "platform/appmodel/PackageConfig.h"
#include "shared/StringsConstant.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QImage>
#include <QString>

#include <array>
#include <string>
#include <string_view>
#include <vector>

using Shared::StringsConstant;

namespace {

constexpr std::string_view PackageScheme = "ms-appx:///";

// Resolved the way the platform resolves package addresses: against the executables' folder.
QString PathOf(std::string_view source)
{
    if (source.starts_with(PackageScheme)) {
        source.remove_prefix(PackageScheme.size());
    }
    return QDir(QStringLiteral(ZANDRELL_PACKAGE_ROOT)).filePath(QString::fromUtf8(source.data(), source.size()));
}

// A file that cannot be read comes back as a null image, which callers must check before they
// touch pixels. The common format keeps a mere difference in storage format from making two images
// compare as unequal.
QImage Load(std::string_view source)
{
    QImage image(PathOf(source));
    return image.isNull() ? image : image.convertToFormat(QImage::Format_ARGB32);
}

struct Expected {
    std::string_view Source;
    int Width;
    int Height;
};

std::vector<Expected> AllImages()
{
    return {
        {Platform::ApplicationModel::Config::Logo, 50, 50}, {"ms-appx:///Assets/Square44x44Logo.png", 44, 44},
        {StringsConstant::AppMediumImageSource, 150, 150},  {StringsConstant::AppWideImageSource, 310, 150},
        {StringsConstant::B_l1_ImgSource, 150, 150},        {StringsConstant::B_l2_ImgSource, 150, 150},
        {StringsConstant::B_l3_ImgSource, 150, 150},        {StringsConstant::B_l4_ImgSource, 150, 150},
        {StringsConstant::BC_l1_ImgSource, 150, 150},       {StringsConstant::BC_l2_ImgSource, 150, 150},
        {StringsConstant::BC_l3_ImgSource, 150, 150},       {StringsConstant::BC_l4_ImgSource, 150, 150},
        {StringsConstant::S_l1_ImgSource, 150, 150},        {StringsConstant::S_l2_ImgSource, 150, 150},
        {StringsConstant::S_l3_ImgSource, 150, 150},        {StringsConstant::S_l4_ImgSource, 150, 150},
        {StringsConstant::SC_l1_ImgSource, 150, 150},       {StringsConstant::SC_l2_ImgSource, 150, 150},
        {StringsConstant::SC_l3_ImgSource, 150, 150},       {StringsConstant::SC_l4_ImgSource, 150, 150},
    };
}

using LevelSet = std::array<std::string_view, 4>;

// The order matters in these four sets: the tests on shrinking area and on hue compare neighbours
// by position.
const LevelSet Basic = {StringsConstant::B_l1_ImgSource, StringsConstant::B_l2_ImgSource,
                        StringsConstant::B_l3_ImgSource, StringsConstant::B_l4_ImgSource};
const LevelSet BasicColor = {StringsConstant::BC_l1_ImgSource, StringsConstant::BC_l2_ImgSource,
                             StringsConstant::BC_l3_ImgSource, StringsConstant::BC_l4_ImgSource};
const LevelSet Smily = {StringsConstant::S_l1_ImgSource, StringsConstant::S_l2_ImgSource,
                        StringsConstant::S_l3_ImgSource, StringsConstant::S_l4_ImgSource};
const LevelSet SmilyColor = {StringsConstant::SC_l1_ImgSource, StringsConstant::SC_l2_ImgSource,
                             StringsConstant::SC_l3_ImgSource, StringsConstant::SC_l4_ImgSource};

int VisiblePixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // A pixel counts as visible from about half opacity upwards, so faint edge smoothing
            // does not add to the area.
            count += qAlpha(image.pixel(x, y)) > 127 ? 1 : 0;
        }
    }
    return count;
}

// The mean hue, in degrees, of the clearly coloured pixels; -1 when there are none. Red sits at
// both ends of the hue circle, so hues past 300 count as negative.
double MeanHueOfColouredPixels(const QImage& image)
{
    double sum = 0;
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            // Greys and near-greys have no meaningful hue, and half-transparent edges have blended
            // colours, so both are left out of the mean.
            if (colour.alpha() == 255 && colour.hsvSaturationF() > 0.5) {
                const int hue = colour.hsvHue();
                // Without the shift, reds at 350 and 10 would average to 180, which is cyan; with
                // it they become -10 and 10 and average to 0.
                sum += hue > 300 ? hue - 360 : hue;
                ++count;
            }
        }
    }
    return count == 0 ? -1 : sum / count;
}

bool IsWhite(QRgb pixel)
{
    return qAlpha(pixel) == 255 && qRed(pixel) > 240 && qGreen(pixel) > 240 && qBlue(pixel) > 240;
}

bool HasWhiteNearCentre(const QImage& image)
{
    const int cx = image.width() / 2;
    const int cy = image.height() / 2;
    // The searched square reaches a quarter of the height each way. For the 310 by 150 image that
    // is x from 118 to 192 and y from 38 to 112, which stays inside the image.
    const int reach = image.height() / 4;
    for (int y = cy - reach; y <= cy + reach; ++y) {
        for (int x = cx - reach; x <= cx + reach; ++x) {
            if (IsWhite(image.pixel(x, y))) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

TEST(PackageAssets, EveryReferencedImageLoadsWithItsSizeAndIsNotBlank)
{
    for (const Expected& expected : AllImages()) {
        SCOPED_TRACE(std::string(expected.Source));
        const QImage image = Load(expected.Source);
        ASSERT_FALSE(image.isNull()) << PathOf(expected.Source).toStdString();
        EXPECT_EQ(image.width(), expected.Width);
        EXPECT_EQ(image.height(), expected.Height);
        EXPECT_GT(VisiblePixels(image), 0);
    }
}

TEST(PackageAssets, LogosAreAWhiteGlyphOnTheAccentColour)
{
    const QColor accent(0x00, 0x63, 0xb1);
    for (std::string_view source : {std::string_view(Platform::ApplicationModel::Config::Logo),
                                    std::string_view("ms-appx:///Assets/Square44x44Logo.png"),
                                    StringsConstant::AppMediumImageSource, StringsConstant::AppWideImageSource}) {
        SCOPED_TRACE(std::string(source));
        const QImage image = Load(source);
        ASSERT_FALSE(image.isNull());
        // The accent is fully opaque and the comparison includes alpha, so a transparent corner
        // fails here too.
        EXPECT_EQ(image.pixelColor(0, 0), accent);
        EXPECT_EQ(image.pixelColor(image.width() - 1, image.height() - 1), accent);
        EXPECT_TRUE(HasWhiteNearCentre(image));
    }
}

TEST(PackageAssets, TileIconsLeaveTheTileColourShowingAroundThem)
{
    for (const LevelSet* set : {&Basic, &BasicColor, &Smily, &SmilyColor}) {
        for (std::string_view source : *set) {
            SCOPED_TRACE(std::string(source));
            const QImage image = Load(source);
            ASSERT_FALSE(image.isNull());
            // The first and last pixels must be fully transparent, not just faint, since the
            // tile's own colour has to show there.
            EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
            EXPECT_EQ(qAlpha(image.pixel(image.width() - 1, image.height() - 1)), 0);
            EXPECT_LT(VisiblePixels(image), image.width() * image.height());
        }
    }
}

TEST(PackageAssets, TheFourLevelsOfEachStyleDiffer)
{
    for (const LevelSet* set : {&Basic, &BasicColor, &Smily, &SmilyColor}) {
        std::vector<QImage> levels;
        for (std::string_view source : *set) {
            levels.push_back(Load(source));
            ASSERT_FALSE(levels.back().isNull()) << source;
        }
        // Starting b after a compares each pair once: six comparisons for four levels.
        for (std::size_t a = 0; a < levels.size(); ++a) {
            for (std::size_t b = a + 1; b < levels.size(); ++b) {
                EXPECT_NE(levels[a], levels[b]) << (*set)[a] << " and " << (*set)[b];
            }
        }
    }
}

TEST(PackageAssets, BatteryIconsEmptyFromLevelOneToLevelFour)
{
    for (const LevelSet* set : {&Basic, &BasicColor}) {
        // Starts afresh for each set, so the first icon of one style is not measured against the
        // last icon of another; -1 marks that there is nothing to compare with yet.
        int previous = -1;
        for (std::string_view source : *set) {
            SCOPED_TRACE(std::string(source));
            const QImage image = Load(source);
            ASSERT_FALSE(image.isNull());
            const int visible = VisiblePixels(image);
            if (previous >= 0) {
                EXPECT_LT(visible, previous);
            }
            previous = visible;
        }
    }
}

TEST(PackageAssets, PlainIconsAreWhiteOnly)
{
    for (const LevelSet* set : {&Basic, &Smily}) {
        for (std::string_view source : *set) {
            SCOPED_TRACE(std::string(source));
            const QImage image = Load(source);
            ASSERT_FALSE(image.isNull());
            // The helper returns exactly -1 when no pixel qualifies, so the equality test on a
            // double is sound here.
            EXPECT_EQ(MeanHueOfColouredPixels(image), -1);
        }
    }
}

TEST(PackageAssets, ColourIconsGoFromGreenThroughOrangeToRed)
{
    for (const LevelSet* set : {&BasicColor, &SmilyColor}) {
        std::array<double, 4> hues{};
        for (std::size_t level = 0; level < set->size(); ++level) {
            const QImage image = Load((*set)[level]);
            ASSERT_FALSE(image.isNull()) << (*set)[level];
            hues.at(level) = MeanHueOfColouredPixels(image);
        }
        SCOPED_TRACE(std::string((*set)[0]));
        // The first, third and fourth levels have fixed hue ranges in degrees; the second only has
        // to lie between its neighbours. The last range starts below zero because the helper
        // counts hues past 300 as negative: a red at 350 arrives as -10 and passes.
        EXPECT_GT(hues[0], 120);
        EXPECT_LT(hues[0], 160);
        EXPECT_LT(hues[1], hues[0]);
        EXPECT_GT(hues[1], hues[2]);
        EXPECT_GT(hues[2], 15);
        EXPECT_LT(hues[2], 45);
        EXPECT_GT(hues[3], -20);
        EXPECT_LT(hues[3], 15);
    }
}
