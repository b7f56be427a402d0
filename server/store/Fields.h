// Stores a struct as a `Value` and reads it back, from the one list in its `fields(auto& field)`. A field that an
// older record lacks keeps its default, so a struct can grow without a migration.
#pragma once

#include "platform/data/Value.h"
#include "server/Prelude.h"

#include <map>
#include <set>

namespace server {

/// Knows numbers, enumerations, booleans, texts, `Value`, structs with `fields`, and vectors, sets and maps of these.
struct Fields {
    template <typename T>
    static Value write(const T& from) {
        if constexpr (std::is_enum_v<T>) {
            return static_cast<int>(from);
        } else if constexpr (std::is_constructible_v<Value, T>) {
            return from;
        } else if constexpr (requires { from.second; }) {
            return Value::list({write(from.first), write(from.second)});
        } else if constexpr (requires { from.begin(); }) {
            Value list = Value::list();
            for (const auto& element : from)
                list.push(write(element));
            return list;
        } else {
            Value record = Value::record();
            const auto writeField = [&record](std::string_view name, const auto& field) {
                record.set(name, write(field));
            };
            // One list serves both directions, so it cannot be const; this direction only reads.
            const_cast<T&>(from).fields(writeField);
            return record;
        }
    }

    template <typename T>
    static T read(const Value& from) {
        if constexpr (std::is_same_v<T, Value>) {
            return from;
        } else if constexpr (std::is_same_v<T, std::string>) {
            return from.toText();
        } else if constexpr (std::is_floating_point_v<T>) {
            return from.toNumber();
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            return static_cast<T>(from.toInt64());
        } else if constexpr (requires { typename T::mapped_type; }) {
            T map;
            for (const Value& pair : from.items()) {
                map.emplace(read<typename T::key_type>(pair.at(0)), read<typename T::mapped_type>(pair.at(1)));
            }
            return map;
        } else if constexpr (requires { typename T::value_type; }) {
            T elements;
            for (const Value& item : from.items())
                elements.insert(elements.end(), read<typename T::value_type>(item));
            return elements;
        } else {
            T record;
            const auto readField = [&from]<typename Field>(std::string_view name, Field& field) {
                if (from.has(name))
                    field = read<Field>(from[name]);
            };
            record.fields(readField);
            return record;
        }
    }
};

} // namespace server
