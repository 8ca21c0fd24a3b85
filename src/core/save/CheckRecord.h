#pragma once

struct Pd;

/// Throws unless every list of a loaded record has its size, every value that the game indexes by is in range and every
/// item lies in a list or slot of its own category.
/// An odd language, phase, tab, text speed or game level passes: start-up has a rule for each.
void CheckRecord(const Pd& pd);
