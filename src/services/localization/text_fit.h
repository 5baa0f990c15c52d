// Fitting a text into its field by shrinking it.
#pragma once

#include <string>

namespace whisk {

class TextField;

/// Writes `text` in bold at the largest whole size, from `firstSize` down, at which it fits the field's box
/// on at most `maxLine` lines. Lines are broken at blanks only, by turning the blank into a line feed, so
/// that offsets into the text stay true. A text that fits at no size is left unbroken, at the last one tried.
void fitText(TextField& field, const std::string& text, int maxLine, int firstSize);

/// The height of the middle of the field's box, in its parent.
double middleOf(const TextField& field);
/// Moves the field up or down until the middle of its text is at `middle`.
void centreTextOn(TextField& field, double middle);

}  // namespace whisk
