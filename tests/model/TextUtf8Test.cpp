#include <gtest/gtest.h>

#include "model/TextUtf8.h"

using namespace NS_KVX;

TEST(GameFileUserText, KeepsLettersAndDropsWhatWouldBreakAQuotedValue)
{
    EXPECT_EQ(GameFileUserText(u"Arial Black"), "Arial Black");
    EXPECT_EQ(GameFileUserText(u"\u0428\u0440\u0438\u0444\u0442"), "\xD0\xA8\xD1\x80\xD0\xB8\xD1\x84\xD1\x82");
    EXPECT_EQ(GameFileUserText(u"My \"Font\"\\2\r\n\t\u0085\u007F!"), "My Font2!");
    EXPECT_EQ(GameFileUserText(u"\"\""), "");
}
