// The dynamic value of everything that is sent or stored. Reading never fails: a missing member is undefined, and
// every value converts to every scalar, so `answer["user"]["rank"].toInt(10)` is safe whatever came in.
#pragma once

#include "platform/data/Bytes.h"

#include <concepts>
#include <initializer_list>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Copies are independent. Beware of braces: build lists with `Value::list` and records with `Value::record`.
///
///     Value deck = Value::record({{"uid", "d1"}, {"cards", Value::listOf(cardUids)}});
///     for (const Value& uid : deck["cards"].items()) ...
class Value {
public:
    enum class Type : std::uint8_t { Undefined, Null, Bool, Number, Text, Date, XmlText, ByteArray, List, Record };
    struct Member;
    using List = std::vector<Value>;
    using Members = std::vector<Member>;

    /// Undefined.
    Value();
    Value(std::nullptr_t);
    Value(bool flag);
    Value(double number);
    template <std::integral Integer>
    Value(Integer number) : Value(static_cast<double>(number)) {}
    Value(std::string text);
    Value(std::string_view text);
    Value(const char* text);
    Value(List items);
    /// Keeps other pointers from turning into booleans.
    Value(const void*) = delete;

    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(Value other) noexcept;
    ~Value();

    static Value list(std::initializer_list<Value> items = {});
    template <typename Range>
    static Value listOf(const Range& range) {
        return List(range.begin(), range.end());
    }
    static Value record();
    /// `alias` is the class name under which the record travels, such as "GameUser". Names must differ.
    static Value record(Members members, std::string alias = {});
    static Value date(double millisecondsSinceEpoch);
    static Value xml(std::string document);
    static Value bytes(Bytes bytes);

    Type type() const { return _type; }
    bool isUndefined() const { return _type == Type::Undefined; }
    bool isNull() const { return _type == Type::Null; }
    /// Null or undefined.
    bool isNullish() const { return isUndefined() || isNull(); }
    bool isBool() const { return _type == Type::Bool; }
    bool isNumber() const { return _type == Type::Number; }
    bool isText() const { return _type == Type::Text; }
    bool isDate() const { return _type == Type::Date; }
    bool isXml() const { return _type == Type::XmlText; }
    bool isBytes() const { return _type == Type::ByteArray; }
    bool isList() const { return _type == Type::List; }
    bool isRecord() const { return _type == Type::Record; }

    /// False for undefined, null, false, 0, NaN and the empty text.
    bool truthy() const;

    /// Booleans count as 0 or 1, dates as milliseconds, texts as the number they spell; all else is `fallback`.
    double toNumber(double fallback = 0) const;
    int toInt(int fallback = 0) const;
    std::int64_t toInt64(std::int64_t fallback = 0) const;

    /// Texts and XML as they are, numbers and booleans spelt out, lists and records as JSON; `fallback` for null and
    /// undefined.
    std::string toText(std::string_view fallback = {}) const;

    /// The content of a byte array, text or XML document; empty for other types.
    ByteView toBytes() const;

    /// The elements of a list; empty for other types.
    const List& items() const { return _items; }
    List& items() { return _items; }
    /// An element of a list, sparse ones included, or a record's member of that number; undefined when absent.
    const Value& at(std::size_t index) const;
    /// Appends an element. A value that is not a list becomes an empty one first.
    Value& push(Value item);

    /// The members of a record (or the named part of a list), in the order in which they were first set.
    const Members& members() const { return _members; }
    /// Undefined when absent.
    const Value& operator[](std::string_view name) const;
    bool has(std::string_view name) const;
    /// The member to be changed in place, added as undefined when absent. A scalar becomes an empty record first.
    Value& member(std::string_view name);
    /// Returns this value, so that calls chain.
    Value& set(std::string_view name, Value value);
    void remove(std::string_view name);

    /// The number of elements of a list, or of members of a record.
    std::size_t size() const;

    /// The class name of a record; empty for a plain one.
    const std::string& alias() const;
    void setAlias(std::string alias);

    /// Deep; the order of members does not count.
    bool operator==(const Value& other) const;

private:
    static Value ofType(Type type);
    std::optional<double> asNumber() const;
    const Member* find(std::string_view name) const;

    Type _type = Type::Undefined;
    double _number = 0;
    /// A text, an XML document or a record's alias.
    std::string _text;
    /// Shared between copies, since archives hold whole textures.
    std::shared_ptr<const Bytes> _bytes;
    List _items;
    Members _members;
};

struct Value::Member {
    std::string name;
    Value value;
};

/// Writes JSON, or "undefined".
std::ostream& operator<<(std::ostream& out, const Value& value);

} // namespace platform
