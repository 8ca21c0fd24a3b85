#pragma once

#include "core/save/Fields.h"
#include "core/save/Streams.h"

#include <ranges>
#include <string>
#include <typeindex>
#include <unordered_map>

/// Writes a record as compact JSON, its members in the order of its field list.
/// The text goes to a sink piece by piece.
class JsonWriter
{
public:
    template <SavedRecord Record>
    static void Write(const Record& record, const ByteSink& sink)
    {
        JsonWriter writer(sink);
        writer.Value(record);
        sink(writer.text);
    }

private:
    /// The last record written of a type that often repeats.
    struct Repeat
    {
        const void* record = nullptr;
        std::string text;
    };

    explicit JsonWriter(const ByteSink& sink) : sink(sink) {}

    void Value(bool value);
    void Value(int value);
    void Value(float value);
    void Value(const std::string& value);
    void FlushFullPiece();

    void Value(const std::ranges::range auto& list)
    {
        text += '[';
        for (const auto& element : list) {
            FlushFullPiece();
            Value(element);
            text += ',';
        }
        Close(']');
    }

    template <SavedRecord Record>
    void Value(const Record& record)
    {
        if constexpr (requires { Saved<Record>::oftenRepeats; })
            RepeatedObject(record);
        else
            Object(record);
    }

    template <class Record>
    void Object(const Record& record)
    {
        text += '{';
        std::apply([&](const auto&... field) { (Member(field.name, record.*field.member), ...); },
                   Saved<Record>::fields);
        Close('}');
    }

    template <class Record>
    void RepeatedObject(const Record& record)
    {
        Repeat& last = repeats[typeid(Record)];
        if (last.record && *static_cast<const Record*>(last.record) == record) {
            text += last.text;
            return;
        }
        const size_t start = text.size();
        ++openRepeats;
        Object(record);
        --openRepeats;
        last.record = &record;
        last.text.assign(text, start);
    }

    void Member(std::string_view name, const auto& value)
    {
        text += '"';
        text += name;
        text += '"';
        text += ':';
        Value(value);
        text += ',';
    }

    /// Ends a list or an object, in place of the comma after its last value.
    void Close(char bracket);

    const ByteSink& sink;
    std::string text;
    std::unordered_map<std::type_index, Repeat> repeats;
    int openRepeats = 0; ///< Their text must stay in `text` until they end.
};
