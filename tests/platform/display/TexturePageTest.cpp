/*
 * Packs lists of picture sizes into a page and checks the layout by arithmetic alone, without any
 * texture. If all areas lie inside the page, no two overlap and their sizes add up to the page's,
 * then slots and pockets together cover it exactly. A final check bounds the waste for the largest
 * list.
 */
#include "platform/display/render/TexturePage.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// The leading 1L makes the product a long instead of an int.
long areaOf(const PageSlot& slot) {
    return 1L * slot.width * slot.height;
}

// The comparisons are strict, so slots that share an edge do not overlap: one that ends at x 10
// and one that starts there are merely neighbours.
bool overlap(const PageSlot& one, const PageSlot& other) {
    return one.x < other.x + other.width && other.x < one.x + one.width && one.y < other.y + other.height &&
           other.y < one.y + one.height;
}

TEST(TexturePage, ALayoutPacksTightlyAndSharesThePageOutBetweenSlotsAndFreeAreas) {
    // The lasting pictures of a run at the smallest definition, then a few shapes that leave odd gaps.
    const std::vector<std::vector<PixelSize>> cases{
        {{964, 388},
         {860, 564},
         {1772, 1008},
         {688, 404},
         {1128, 872},
         {1160, 764},
         {1176, 764},
         {964, 968},
         {676, 516},
         {664, 416},
         {272, 196},
         {272, 196},
         {272, 196},
         {488, 468},
         {500, 268},
         {2, 2}},
        {{1000, 10}, {10, 1000}, {500, 500}, {2, 2}},
        {{2046, 1}, {1, 1}, {1, 1}},
    };
    for (const auto& sizes : cases) {
        const TexturePage::Layout layout = TexturePage::layOut(sizes, 2048);
        const PageSlot page{0, 0, layout.size.width, layout.size.height};
        long covered = 0;
        // Slots and free pockets go through the same checks, since a pocket that reached into a
        // slot would give the same room away twice.
        std::vector<PageSlot> all = layout.slots;
        all.insert(all.end(), layout.pockets.begin(), layout.pockets.end());
        for (std::size_t one = 0; one < all.size(); ++one) {
            covered += areaOf(all[one]);
            EXPECT_TRUE(all[one].x >= 0 && all[one].y >= 0 && all[one].x + all[one].width <= page.width &&
                        all[one].y + all[one].height <= page.height)
                << one;
            for (std::size_t other = one + 1; other < all.size(); ++other)
                EXPECT_FALSE(overlap(all[one], all[other])) << one << " and " << other;
        }
        // Proves full cover only together with the two checks above; an overlap could otherwise
        // make up for a gap.
        EXPECT_EQ(covered, areaOf(page)) << "what is neither a slot nor free is lost";
        // Slots come back in the order of the sizes, whatever order they were placed in, and each
        // is wider and higher by a border on both sides.
        for (std::size_t index = 0; index < sizes.size(); ++index) {
            EXPECT_EQ(layout.slots[index].width, sizes[index].width + 2 * TexturePage::BORDER);
            EXPECT_EQ(layout.slots[index].height, sizes[index].height + 2 * TexturePage::BORDER);
        }
    }
    // The run's pictures leave less than a seventh of their page unused.
    const TexturePage::Layout lasting = TexturePage::layOut(cases[0], 2048);
    // Counts whole slots, borders included, so a border is not treated as waste.
    long used = 0;
    for (const PageSlot& slot : lasting.slots)
        used += areaOf(slot);
    EXPECT_GE(static_cast<double>(used) / (1.0 * lasting.size.width * lasting.size.height), 6.0 / 7);
}

} // namespace
} // namespace platform
