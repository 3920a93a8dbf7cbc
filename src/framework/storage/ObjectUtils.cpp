/*
 * Writes one value as a little-endian stream of tagged records and reads it back. Text is a record
 * of its own; numbers, lists and maps go out as a named class with fixed members, whose arrays
 * follow as separate records. Writer and Reader share the record tags and class layouts and must
 * go through the fields in the same order, so a change to one needs its match in the other. Writer
 * grows a buffer through Reserve, while Reader shortens a span through Take and throws
 * SerializationError at the first mismatch.
 */
#include "framework/storage/ObjectUtils.h"

#include <algorithm>
#include <string_view>

namespace Kestrel {
namespace {

// The one-byte underlying type matters: Put and Get take a field's width from its type.
enum class Record : std::uint8_t {
    Header = 0,
    ClassWithMembersAndTypes = 5,
    ObjectString = 6,
    MemberReference = 9,
    MessageEnd = 11,
    Library = 12,
    ArraySinglePrimitive = 15,
};
enum class MemberType : std::uint8_t { Primitive = 0, PrimitiveArray = 7 };
enum class Primitive : std::uint8_t { Int32 = 8, Int64 = 9 };

// Ids within one stream: arrays count up from 3, so that they cannot clash with the root or the
// library.
constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kLibraryId = 2;
constexpr std::int32_t kFirstArrayId = 3;
constexpr std::int32_t kNoHeaderId = -1;
constexpr std::int32_t kMajorVersion = 1;
constexpr std::int32_t kMinorVersion = 0;
constexpr std::size_t kFirstBufferSize = 256;
constexpr std::string_view kLibraryName = "Kestrel";

// A class that a blob may name. All members of one class have the same type.
struct ClassLayout {
    std::string_view name;
    std::span<const std::string_view> members;
    MemberType memberType;
    Primitive primitive;
};

constexpr std::string_view kNumberMembers[] = {"value"};
constexpr std::string_view kListMembers[] = {"items"};
constexpr std::string_view kMapMembers[] = {"keys", "values"};
// GetRoot tells these four layouts apart by address, so they must be passed by reference and never
// copied.
constexpr ClassLayout kInt32{"Kestrel.Int32", kNumberMembers, MemberType::Primitive, Primitive::Int32};
constexpr ClassLayout kInt64{"Kestrel.Int64", kNumberMembers, MemberType::Primitive, Primitive::Int64};
constexpr ClassLayout kList{"Kestrel.IntList", kListMembers, MemberType::PrimitiveArray, Primitive::Int32};
constexpr ClassLayout kMap{"Kestrel.IntMap", kMapMembers, MemberType::PrimitiveArray, Primitive::Int32};

using IntList = std::vector<std::int32_t>;
using IntMap = std::map<std::int32_t, std::int32_t>;

// Writes one stream into a buffer that doubles as it fills.
class Writer {
public:
    // Works once per Writer, since the buffer is moved out. An Int32 fills 70 bytes, and the blob
    // is still 256 long; Reader stops at MessageEnd and so never looks at the zeros.
    Bytes Write(const StoredValue& value) && {
        Put(Record::Header, kRootId, kNoHeaderId, kMajorVersion, kMinorVersion);
        std::visit([this](const auto& root) { PutRoot(root); }, value);
        Put(Record::MessageEnd);
        return std::move(buffer);
    }

private:
    void PutRoot(std::monostate) { throw SerializationError("there is no value to store"); }

    void PutRoot(const std::string& text) {
        Put(Record::ObjectString, kRootId);
        PutText(text);
    }

    void PutRoot(std::int32_t number) {
        PutClass(kInt32);
        Put(number);
    }

    void PutRoot(std::int64_t number) {
        PutClass(kInt64);
        Put(number);
    }

    void PutRoot(const IntList& list) {
        PutClass(kList);
        PutArrayMembers({list});
    }

    // Splits the map into two lists that match by position, in ascending key order: {5: 50, 2: 20}
    // becomes keys 2, 5 and values 20, 50.
    void PutRoot(const IntMap& map) {
        IntList keys, values;
        for (const auto& [key, value] : map) {
            keys.push_back(key);
            values.push_back(value);
        }
        PutClass(kMap);
        PutArrayMembers({keys, values});
    }

    void PutClass(const ClassLayout& layout) {
        Put(Record::Library, kLibraryId);
        PutText(kLibraryName);
        Put(Record::ClassWithMembersAndTypes, kRootId);
        PutText(layout.name);
        Put(static_cast<std::int32_t>(layout.members.size()));
        for (std::string_view member : layout.members) PutText(member);
        // The types of all members come before the primitives of all members, not in pairs;
        // GetClass reads them so.
        for (std::size_t i = 0; i < layout.members.size(); ++i) Put(layout.memberType);
        for (std::size_t i = 0; i < layout.members.size(); ++i) Put(layout.primitive);
        Put(kLibraryId);
    }

    // The class holds only references; the arrays follow it as records of their own.
    void PutArrayMembers(std::initializer_list<std::span<const std::int32_t>> arrays) {
        std::int32_t id = kFirstArrayId;
        for (std::size_t i = 0; i < arrays.size(); ++i) Put(Record::MemberReference, id++);
        // Starts again at the first id, so that each array gets the id its reference was given:
        // for a map, references 3 and 4, then arrays 3 and 4.
        id = kFirstArrayId;
        for (auto array : arrays) {
            Put(Record::ArraySinglePrimitive, id++, static_cast<std::int32_t>(array.size()),
                Primitive::Int32);
            for (std::int32_t element : array) Put(element);
        }
    }

    // The length comes first, seven bits to a byte, lowest bits first.
    void PutText(std::string_view text) {
        // A length of 300 goes out as 0xAC 0x02: the low seven bits (44) with the high bit set to
        // say that more follows, then 300 >> 7 = 2.
        std::size_t length = text.size();
        for (; length >= 0x80; length >>= 7) Put(static_cast<std::uint8_t>(length | 0x80));
        Put(static_cast<std::uint8_t>(length));
        std::ranges::copy(text, Reserve(text.size()));
    }

    // Each argument is written in the width of its own type, left to right. A size must therefore
    // be cast to 32 bits first, or it would take up eight bytes on a 64-bit platform.
    template <class... Numbers>
    void Put(Numbers... numbers) {
        (PutLittleEndian(static_cast<std::uint64_t>(numbers), sizeof(Numbers)), ...);
    }

    void PutLittleEndian(std::uint64_t bits, std::size_t size) {
        std::uint8_t* out = Reserve(size);
        for (std::size_t i = 0; i < size; ++i) out[i] = static_cast<std::uint8_t>(bits >> (8 * i));
    }

    // Gives the start of the next `size` bytes. The pointer holds only until the next call, which
    // may move the buffer. A request beyond double the size is met exactly: 256 bytes grow to 512
    // for one more, but straight to 1000 when 1000 are needed.
    std::uint8_t* Reserve(std::size_t size) {
        used += size;
        if (used > buffer.size()) buffer.resize(std::max({used, 2 * buffer.size(), kFirstBufferSize}));
        return buffer.data() + used - size;
    }

    Bytes buffer;
    std::size_t used = 0;
};

// Reads one stream, and builds nothing but the five stored kinds.
class Reader {
public:
    // Keeps a view and no copy, so the blob must outlive the Reader.
    explicit Reader(std::span<const std::uint8_t> blob) : rest(blob) {}

    StoredValue Read() && {
        Expect(Record::Header, "the stream has no header");
        // Whatever id the header gives is taken as the root's, and the value's own record must
        // then repeat it.
        rootId = Get<std::int32_t>();
        Get<std::int32_t>();  // The header id has no meaning in a stream of one value.
        Expect(kMajorVersion, "unknown format version");
        Expect(kMinorVersion, "unknown format version");
        StoredValue value = GetRoot();
        Expect(Record::MessageEnd, "the stream goes on after its value");
        return value;
    }

private:
    StoredValue GetRoot() {
        const auto record = Get<Record>();
        if (record == Record::ObjectString) {
            Expect(rootId, "the root object is missing");
            return GetText();
        }
        Require(record == Record::Library, "the value is of no stored kind");
        // The library's id is kept for the end of the class record, which must name it again; its
        // name is only read past.
        const auto libraryId = Get<std::int32_t>();
        GetText();

        const ClassLayout& layout = GetClass(libraryId);
        if (&layout == &kInt32) return Get<std::int32_t>();
        if (&layout == &kInt64) return Get<std::int64_t>();
        // The count comes from the layout and not from the blob, so a list has one array and a map
        // two.
        std::vector<IntList> arrays = GetArrayMembers(layout.members.size());
        if (&layout == &kList) return std::move(arrays[0]);
        return Zip(arrays[0], arrays[1]);
    }

    const ClassLayout& GetClass(std::int32_t libraryId) {
        Expect(Record::ClassWithMembersAndTypes, "the value is of no stored kind");
        Expect(rootId, "the root object is missing");
        // The text is a temporary, but the layout found is one of the constants and outlives it.
        const ClassLayout& layout = FindClass(GetText());
        const std::size_t count = layout.members.size();
        Expect(static_cast<std::int32_t>(count), "wrong number of members");
        for (std::string_view member : layout.members) Require(GetText() == member, "unknown member");
        for (std::size_t i = 0; i < count; ++i) Expect(layout.memberType, "wrong member type");
        for (std::size_t i = 0; i < count; ++i) Expect(layout.primitive, "wrong member type");
        Expect(libraryId, "the class refers to a missing library");
        return layout;
    }

    static const ClassLayout& FindClass(std::string_view name) {
        for (const ClassLayout* layout : {&kInt32, &kInt64, &kList, &kMap}) {
            if (layout->name == name) return *layout;
        }
        throw SerializationError("the value is of no stored kind");
    }

    std::vector<IntList> GetArrayMembers(std::size_t count) {
        IntList references;
        for (std::size_t i = 0; i < count; ++i) {
            Expect(Record::MemberReference, "a member is not a reference");
            references.push_back(Get<std::int32_t>());
        }
        std::vector<IntList> arrays;
        // The arrays must follow in the order of their references, which is what makes the first a
        // map's keys.
        for (std::int32_t id : references) {
            Expect(Record::ArraySinglePrimitive, "a reference leads to no array");
            Expect(id, "a reference leads to no array");
            // Read as unsigned, so that a length of -1 becomes 4294967295 and fails the check
            // below.
            const auto length = Get<std::uint32_t>();
            Expect(Primitive::Int32, "wrong element type");
            // Checked before the array is allocated, so a false length cannot ask for more memory
            // than the blob could fill. With 70 bytes left, 17 elements is the most.
            Require(length <= rest.size() / sizeof(std::int32_t), "an array is longer than the blob");
            for (std::int32_t& element : arrays.emplace_back(length)) element = Get<std::int32_t>();
        }
        return arrays;
    }

    static IntMap Zip(const IntList& keys, const IntList& values) {
        Require(keys.size() == values.size(), "a map's keys and values differ in number");
        IntMap map;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            Require(map.emplace(keys[i], values[i]).second, "a map repeats a key");
        }
        return map;
    }

    std::string GetText() {
        std::uint64_t length = 0;
        // Takes five bytes at most, with shifts 0 to 28. They can carry 35 bits, hence the 64-bit
        // length. 0xAC 0x02 gives 44 + (2 << 7) = 300.
        for (int shift = 0;; shift += 7) {
            Require(shift <= 28, "a text's length does not end");
            const auto byte = Get<std::uint8_t>();
            length |= std::uint64_t{byte & 0x7Fu} << shift;
            if (byte < 0x80) break;
        }
        const auto bytes = Take(length);
        return {bytes.begin(), bytes.end()};
    }

    template <class Number>
    Number Get() {
        std::uint64_t bits = 0;
        const auto bytes = Take(sizeof(Number));
        for (std::size_t i = 0; i < bytes.size(); ++i) bits |= std::uint64_t{bytes[i]} << (8 * i);
        return static_cast<Number>(bits);
    }

    // All reading goes through here, so this one check bounds every field; the size is compared in
    // 64 bits before it is used.
    std::span<const std::uint8_t> Take(std::uint64_t size) {
        Require(size <= rest.size(), "the stream is cut short");
        const auto taken = rest.first(size);
        rest = rest.subspan(size);
        return taken;
    }

    // The type of `wanted` decides how many bytes are consumed, so a constant of another width
    // would shift all that follows.
    template <class Number>
    void Expect(Number wanted, const char* complaint) {
        Require(Get<Number>() == wanted, complaint);
    }

    static void Require(bool holds, const char* complaint) {
        if (!holds) throw SerializationError(complaint);
    }

    std::span<const std::uint8_t> rest;
    std::int32_t rootId = 0;
};

}  // namespace

Bytes ObjectUtils::ObjectToByteArray(const StoredValue& obj) { return Writer().Write(obj); }

StoredValue ObjectUtils::ByteArrayToObject(std::span<const std::uint8_t> buff) {
    // An empty blob gives the empty value without a Reader, which would throw for want of a
    // header.
    return buff.empty() ? StoredValue() : Reader(buff).Read();
}

}  // namespace Kestrel
