#pragma once

#include <string_view>
#include <tuple>

/// A field of a record, under the name that it has in the JSON text.
template <class Record, class Value>
struct Field
{
    std::string_view name;
    Value Record::*member;
};

template <class Record, class Value>
Field(const char*, Value Record::*) -> Field<Record, Value>;

/// Specialized for each record that can be saved, with its `fields` as a tuple; the writer and the reader both walk it.
/// A record that also declares `oftenRepeats` has its text reused when it equals the last one written.
template <class Record>
struct Saved;

template <class T>
concept SavedRecord = requires
{
    Saved<T>::fields;
};
