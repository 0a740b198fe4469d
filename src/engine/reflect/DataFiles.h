// Data definitions: every YAML file under a folder read, in path order, into described records.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/reflect/Type.h"

namespace engine {

/// A data file holds one record (a map) or a list of them. Records live on no object, so they hold no references.
class DataFiles {
public:
    using Reader = std::function<void(const Value& record, ReadContext& context)>;

    /// Calls `read` for every record of every file under `folder`, files in path order and records in file
    /// order. Problems go to `errors` when given; otherwise all of them are thrown together once every file
    /// was read.
    static void ForEachRecord(std::string_view folder, const Reader& read, std::vector<ContentError>* errors = nullptr);

    /// Every record under `folder` as a T; use Poly<Base> for lists that mix record types by `type:`.
    template <class T>
    static std::vector<T> ReadAll(std::string_view folder, std::vector<ContentError>* errors = nullptr) {
        std::vector<T> records;
        ForEachRecord(
            folder,
            [&](const Value& record, ReadContext& context) { Codec<T>::Read(record, records.emplace_back(), context); },
            errors);
        return records;
    }

    /// One file read as a single T (a manager's settings); throws ContentError when it is missing or wrong.
    template <class T>
    static T ReadFile(std::string_view path) {
        T result{};
        std::vector<ContentError> errors;
        ReadContext context;
        context.errors = &errors;
        ReadInto(path, [&](const Value& value) { Codec<T>::Read(value, result, context); }, errors);
        return result;
    }

private:
    static void ReadInto(std::string_view path, const std::function<void(const Value&)>& read,
                         std::vector<ContentError>& errors);
};

} // namespace engine
