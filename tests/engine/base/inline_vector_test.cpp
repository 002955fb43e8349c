/*
 * Exercises a vector that keeps its first few elements within itself and moves them out when it
 * grows. One test holds owning pointers and watches what is deleted and when; the other holds
 * plain pointers to locals and follows the order through inserts and erasures. Both go past the
 * list's own room, where elements have to move.
 */
#include "engine/base/inline_vector.h"

#include <gmock/gmock.h>

#include <memory>
#include <stdexcept>
#include <vector>

using testing::ElementsAre;

namespace {

// Notes its value when it is deleted, so that a test sees each one go exactly once.
struct Noted {
    Noted(int value, std::vector<int>* gone) : value(value), gone(gone) {}
    // No copies, so that one value in `gone` stands for one object.
    Noted(const Noted&) = delete;
    ~Noted() { gone->push_back(value); }
    int value;
    std::vector<int>* gone;
};

std::vector<int> Values(const InlineVector<std::unique_ptr<Noted>, 2>& list) {
    std::vector<int> values;
    for (const auto& element : list) values.push_back(element->value);
    return values;
}

TEST(InlineVector, GrowsPastItsOwnRoomAndKeepsOrderAndOwnership) {
    // Declared outside the block because the list's elements still write to it while they are
    // destroyed.
    std::vector<int> gone;
    {
        InlineVector<std::unique_ptr<Noted>, 2> list;
        // Remembers the object, not the element: the growth below moves the pointer, yet must
        // leave what it points to in place.
        const Noted* first = list.emplace_back(std::make_unique<Noted>(0, &gone)).get();
        for (int i = 1; i < 7; ++i) list.push_back(std::make_unique<Noted>(i, &gone));
        EXPECT_EQ(list.size(), 7u);
        EXPECT_GE(list.capacity(), 7u);
        EXPECT_EQ(list[0].get(), first);  // the element moved, what it owns did not
        EXPECT_THAT(Values(list), ElementsAre(0, 1, 2, 3, 4, 5, 6));
        EXPECT_THAT(gone, ElementsAre());

        // 0, 3 and 6 are divisible by 3; the other four close up in their old order.
        EXPECT_EQ(list.EraseIf([](const auto& element) { return element->value % 3 == 0; }), 3u);
        EXPECT_THAT(Values(list), ElementsAre(1, 2, 4, 5));
        EXPECT_THAT(gone, ElementsAre(0, 3, 6));
        // Emptied so that the check after the block sees the list's own destruction alone.
        gone.clear();
    }
    EXPECT_THAT(gone, ElementsAre(1, 2, 4, 5));  // the rest go with the list, first to last
}

TEST(InlineVector, InsertsErasesAndChecksItsBounds) {
    int a = 0, b = 0, c = 0, d = 0;
    InlineVector<int*, 3> list;
    EXPECT_TRUE(list.empty());
    list.push_back(&a);
    list.push_back(&c);
    // Goes between a and c, so c has to shift, and fills the room for three exactly.
    EXPECT_EQ(*list.insert(list.begin() + 1, &b), &b);
    EXPECT_THAT(std::vector<int*>(list.begin(), list.end()), ElementsAre(&a, &b, &c));
    list.insert(list.begin(), &d);  // past its own room
    EXPECT_THAT(std::vector<int*>(list.begin(), list.end()), ElementsAre(&d, &a, &b, &c));
    EXPECT_EQ(list.Erase(&b), 1u);
    // Erase by value tells how many it removed, so a missing one gives 0 and is no error.
    EXPECT_EQ(list.Erase(&b), 0u);
    list.insert(list.end(), &b);
    EXPECT_THAT(std::vector<int*>(list.begin(), list.end()), ElementsAre(&d, &a, &c, &b));
    EXPECT_EQ(list.at(3), &b);
    // With four elements, 3 is the last index and 4 the first to throw.
    EXPECT_THROW(list.at(4), std::out_of_range);
    list.erase(list.begin(), list.end());
    EXPECT_TRUE(list.empty());
}

}  // namespace
