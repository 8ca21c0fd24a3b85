#include "core/save/JsonReader.h"

#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>

#include <charconv>
#include <cmath>
#include <limits>

namespace {

// Far beyond any real save, and small enough that a crafted one cannot exhaust the stack or the memory.
constexpr size_t MaxDepth = 512;
constexpr size_t MaxTokenBytes = 16 << 20;
constexpr size_t MaxKeptTextBytes = 64 << 20;
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

[[noreturn]] void Reject(const std::string& reason)
{
    throw std::runtime_error(reason);
}

/// The source as RapidJSON reads it: a character at a time, and '\0' at the end.
class InputStream
{
public:
    using Ch = char;

    explicit InputStream(const ByteSource& source) : source(source) { Refill(); }

    char Peek() const { return *next; }
    char Take()
    {
        const char taken = *next;
        if (++next >= end) [[unlikely]]
            Refill();
        return taken;
    }
    size_t Tell() const { return bytesRead - (end - next); }
    bool AtEnd() const { return next == end; }

    // RapidJSON names these for parsing in place, which is not used.
    char* PutBegin() { return nullptr; }
    void Put(char) {}
    size_t PutEnd(char*) { return 0; }

private:
    [[gnu::noinline]] void Refill()
    {
        const size_t length = source(buffer);
        if (length == 0)
            buffer[0] = '\0';
        next = buffer.data();
        end = next + length;
        bytesRead += length;
    }

    const ByteSource& source;
    std::vector<char> buffer = std::vector<char>(PieceSize);
    const char* next = nullptr;
    const char* end = nullptr;
    size_t bytesRead = 0;
};

/// For the buffer in which RapidJSON collects a string or a number.
struct TokenAllocator : rapidjson::CrtAllocator
{
    void* Realloc(void* block, size_t oldSize, size_t newSize)
    {
        if (newSize > MaxTokenBytes)
            Reject("a text is too long");
        return CrtAllocator::Realloc(block, oldSize, newSize);
    }
};

template <class T>
bool ParseNumber(std::string_view digits, T& number)
{
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), number);
    return error == std::errc() && end == digits.end();
}

// JSON has one kind of number: another program may well write 2 as 2.0.
int ToInt(std::string_view digits)
{
    if (int whole = 0; ParseNumber(digits, whole))
        return whole;
    double number = 0;
    if (!ParseNumber(digits, number) || number != std::trunc(number) ||
        std::abs(number) > std::numeric_limits<int>::max())
        Reject("a number is not a 32-bit integer");
    return static_cast<int>(number);
}

float ToFloat(std::string_view digits)
{
    float number = 0;
    if (!ParseNumber(digits, number))
        Reject("a number is out of range");
    return number;
}

} // namespace

/// Takes RapidJSON's events and stores each value where the record wants it.
class JsonReader::Handler : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, Handler>
{
public:
    explicit Handler(Target root) : next(root) {}

    bool Null()
    {
        NextTarget();
        return !open.empty();
    }

    bool Bool(bool value)
    {
        if (bool* const* flag = Expect<bool*>(NextTarget()))
            **flag = value;
        return true;
    }

    bool RawNumber(const char* digits, size_t length, bool)
    {
        const Target& target = NextTarget();
        if (float* const* real = std::get_if<float*>(&target))
            **real = ToFloat({digits, length});
        else if (int* const* whole = Expect<int*>(target))
            **whole = ToInt({digits, length});
        return true;
    }

    bool String(const char* characters, size_t length, bool)
    {
        if (std::string* const* text = Expect<std::string*>(NextTarget())) {
            keptTextBytes += length;
            if (keptTextBytes > MaxKeptTextBytes)
                Reject("there is too much text");
            (*text)->assign(characters, length);
        }
        return true;
    }

    bool Key(const char* characters, size_t length, bool)
    {
        next = {};
        Container& container = open.back();
        const Object* object = std::get_if<Object>(&container.target);
        // The search starts after the last member found, where the game's own files have the next one.
        for (size_t tried = 0; object && tried < object->memberCount; ++tried) {
            if (container.position == object->memberCount)
                container.position = 0;
            const Member& member = object->members[container.position++];
            if (member.name == std::string_view(characters, length)) {
                next = member.target(object->record);
                break;
            }
        }
        return true;
    }

    bool StartObject() { return Open<Object>(); }
    bool StartArray() { return Open<List>(); }

    bool EndObject(size_t)
    {
        open.pop_back();
        next = {};
        return true;
    }

    bool EndArray(size_t length)
    {
        if (const List* list = std::get_if<List>(&open.back().target))
            list->end(list->list, length);
        return EndObject(length);
    }

private:
    struct Container
    {
        Target target;
        size_t position = 0; ///< The next element or member.
    };

    const Target& NextTarget()
    {
        if (!open.empty())
            if (const List* list = std::get_if<List>(&open.back().target))
                next = list->element(list->list, open.back().position++);
        return next;
    }

    /// The target as the kind that the text holds for it, or null when the value is skipped.
    template <class Kind>
    static const Kind* Expect(const Target& target)
    {
        const Kind* kind = std::get_if<Kind>(&target);
        if (!kind && !std::holds_alternative<std::monostate>(target))
            Reject("a value has the wrong type");
        return kind;
    }

    template <class Kind>
    bool Open()
    {
        if (open.size() == MaxDepth)
            Reject("the text is nested too deeply");
        Expect<Kind>(NextTarget());
        open.push_back({next});
        return true;
    }

    Target next;
    std::vector<Container> open;
    size_t keptTextBytes = 0;
};

void JsonReader::Parse(const ByteSource& source, Target root)
{
    InputStream stream(source);
    // Some editors begin a text with a byte-order mark, which says nothing in UTF-8.
    if (stream.Peek() == ByteOrderMark.front())
        for (const char byte : ByteOrderMark)
            if (stream.Take() != byte)
                Reject("bad JSON at byte 0: it begins with a broken byte-order mark");
    Handler handler(root);
    rapidjson::GenericReader<rapidjson::UTF8<>, rapidjson::UTF8<>, TokenAllocator> reader;
    const rapidjson::ParseResult result = reader.Parse<rapidjson::kParseNumbersAsStringsFlag>(stream, handler);
    if (result.IsError())
        Reject("bad JSON at byte " + std::to_string(result.Offset()) + ": " + GetParseError_En(result.Code()));
    if (!stream.AtEnd())
        Reject("something follows the JSON text");
}
