#pragma once

#include "core/save/Fields.h"
#include "core/save/Streams.h"

#include <array>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

/// Reads JSON text into a record, without holding the text or a tree of it.
/// Members may come in any order; a missing or null one keeps the record's value and an unknown one is skipped.
class JsonReader
{
public:
    /// No list of the game is longer; the limit keeps a small file from asking for much memory.
    static constexpr size_t MaxListLength = 1000;

    /// Throws when the text is not JSON or does not have the record's shape. The record is then half filled.
    template <SavedRecord Record>
    static void Read(const ByteSource& source, Record& record)
    {
        Parse(source, TargetOf(record));
    }

private:
    class Handler;
    struct Object;
    struct List;

    /// Where a value of the text goes; nowhere for one that is skipped.
    using Target = std::variant<std::monostate, bool*, int*, float*, std::string*, Object, List>;

    struct Member;

    struct Object
    {
        void* record;
        const Member* members;
        size_t memberCount;
    };

    struct List
    {
        void* list;
        Target (*element)(void* list, size_t index);
        void (*end)(void* list, size_t length);
    };

    struct Member
    {
        std::string_view name;
        Target (*target)(void* record);
    };

    static void Parse(const ByteSource& source, Target root);

    static void RequireLength(bool isRight)
    {
        if (!isRight)
            throw std::runtime_error("a list has the wrong length");
    }

    static Target TargetOf(auto& scalar) { return &scalar; }

    template <SavedRecord Record>
    static Target TargetOf(Record& record)
    {
        static constexpr auto members =
            MembersOf<Record>(std::make_index_sequence<std::tuple_size_v<decltype(Saved<Record>::fields)>>());
        return Object{&record, members.data(), members.size()};
    }

    template <class Record, size_t... Index>
    static constexpr std::array<Member, sizeof...(Index)> MembersOf(std::index_sequence<Index...>)
    {
        return {Member{std::get<Index>(Saved<Record>::fields).name, &FieldTarget<Record, Index>}...};
    }

    template <class Record, size_t Index>
    static Target FieldTarget(void* record)
    {
        return TargetOf(static_cast<Record*>(record)->*std::get<Index>(Saved<Record>::fields).member);
    }

    template <class T, size_t Size>
    static Target TargetOf(std::array<T, Size>& array)
    {
        const auto element = [](void* first, size_t index) {
            RequireLength(index < Size);
            return TargetOf(static_cast<T*>(first)[index]);
        };
        return List{array.data(), element, [](void*, size_t length) { RequireLength(length == Size); }};
    }

    template <class T>
    static Target TargetOf(std::vector<T>& vector)
    {
        const auto element = [](void* list, size_t index) {
            RequireLength(index < MaxListLength);
            auto& elements = *static_cast<std::vector<T>*>(list);
            return TargetOf(index < elements.size() ? elements[index] : elements.emplace_back());
        };
        const auto end = [](void* list, size_t length) { static_cast<std::vector<T>*>(list)->resize(length); };
        return List{&vector, element, end};
    }
};
