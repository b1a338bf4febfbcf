/*
 * Moving a buffer must hand over its block pointer and size and leave the source with size 0 and a
 * null block.
 */
#include <gtest/gtest.h>

#include <utility>

#include "model/ByteBuffer.h"

using namespace NS_KVX;

TEST(ByteBuffer, MoveHandsTheBlockOver)
{
    TByteBuffer a(4);
    const std::uint8_t* block = a.Data.get();
    TByteBuffer b = std::move(a);
    EXPECT_EQ(b.Data.get(), block);
    EXPECT_EQ(b.Size, 4u);
    EXPECT_EQ(a.Size, 0u);
    EXPECT_EQ(a.Data, nullptr);
}
