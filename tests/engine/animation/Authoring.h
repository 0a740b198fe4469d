// Clips and controllers written in the tests as content authors write them.
#pragma once

#include <string>

#include <yaml-cpp/yaml.h>

#include "engine/base/Value.h"

namespace test {

/// YAML text as the content reader gives it: scalars stay text and are read as whatever is asked of them.
inline engine::Value Yaml(const YAML::Node& node) {
    switch (node.Type()) {
    case YAML::NodeType::Scalar:
        return engine::Value(node.Scalar());
    case YAML::NodeType::Sequence: {
        engine::Value list = engine::Value::MakeList();
        for (const YAML::Node& item : node) list.Append(Yaml(item));
        return list;
    }
    case YAML::NodeType::Map: {
        engine::Value map = engine::Value::MakeMap();
        for (const auto& entry : node) map[entry.first.Scalar()] = Yaml(entry.second);
        return map;
    }
    default:
        return engine::Value();
    }
}

inline engine::Value Yaml(const std::string& text) { return Yaml(YAML::Load(text)); }

} // namespace test
