#pragma once
// The About page's texts: build date, changelog, known issues and thanks.

#include <string>
#include <string_view>

// "Build date: YYYY.MM.DD" from a compiler date text such as "May 30 2025".
std::u16string BuildAboutTextFrom(std::string_view compileDate);
// The same for the date this program was compiled.
std::u16string BuildAboutText();

std::u16string ChangelogText();
std::u16string KnownIssuesText();
std::u16string ThanksText();
