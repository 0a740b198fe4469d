/*
 * Feeds parsed YAML to a caller's reader and gathers its problems in one list, whether the reader
 * reports them through its context or a ContentError is thrown.
 */
#include "engine/reflect/DataFiles.h"

#include "engine/reflect/Content.h"

namespace engine {

void DataFiles::ForEachRecord(std::string_view folder, const Reader& read, std::vector<ContentError>* errors) {
    std::vector<ContentError> found;
    ReadContext context;
    context.errors = &found;
    for (const std::string& path : Content::List(folder)) {
        // A throw gives up the remaining records of this file only; the loop goes on with the next
        // path.
        try {
            const Value& file = Content::File(path);
            if (file.IsList()) {
                for (const Value& record : file.AsList()) read(record, context);
            } else if (!file.IsNull()) {
                read(file, context);
            }
        } catch (const ContentError& error) {
            found.push_back(error);
        }
    }
    if (errors)
        errors->insert(errors->end(), found.begin(), found.end());
    else if (!found.empty())
        throw Content::Combine(found);
}

void DataFiles::ReadInto(std::string_view path, const std::function<void(const Value&)>& read,
                         std::vector<ContentError>& errors) {
    try {
        read(Content::File(path));
    } catch (const ContentError& error) {
        errors.push_back(error);
    }
    // ReadFile's context fills this same list, so problems reported without a throw also end up
    // here.
    if (!errors.empty()) throw Content::Combine(errors);
}

} // namespace engine
