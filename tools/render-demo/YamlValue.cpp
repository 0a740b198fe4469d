/*
 * Turns YAML from the content folder into engine values. The first request for a path parses the
 * file and converts its nodes recursively; later ones return the stored value. Each converted node
 * carries its file and line.
 */
#include "YamlValue.h"

#include <yaml-cpp/yaml.h>

#include <filesystem>
#include <map>
#include <memory>

namespace demo {
namespace {

std::map<std::string, std::unique_ptr<engine::Value>>* cache = nullptr;

// Scalars stay text, so 12 arrives as "12"; a null node leaves a default-constructed value.
engine::Value Convert(const YAML::Node& node, const std::shared_ptr<const std::string>& file) {
    engine::Value out;
    switch (node.Type()) {
    case YAML::NodeType::Scalar:
        out = engine::Value(node.Scalar());
        break;
    case YAML::NodeType::Sequence:
        out = engine::Value::MakeList();
        for (const YAML::Node& item : node) out.Append(Convert(item, file));
        break;
    case YAML::NodeType::Map:
        out = engine::Value::MakeMap();
        for (const auto& entry : node) out[entry.first.Scalar()] = Convert(entry.second, file);
        break;
    default:
        break;
    }
    out.SetSpot({file, node.Mark().line + 1});
    return out;
}

std::filesystem::path ContentFolder() {
    // For /opt/demo/bin/app this gives /opt/demo/bin/../content; the fallback depends on the
    // working directory.
    const std::filesystem::path beside = std::filesystem::canonical("/proc/self/exe").parent_path() / "../content";
    return std::filesystem::exists(beside) ? beside : std::filesystem::path("content");
}

} // namespace

const engine::Value& ReadContentFile(std::string_view path) {
    if (!cache) cache = new std::map<std::string, std::unique_ptr<engine::Value>>();
    // A failed load leaves this slot null, so the next call tries again.
    auto& slot = (*cache)[std::string(path)];
    if (slot) return *slot;
    const auto file = std::make_shared<const std::string>(path);
    try {
        slot = std::make_unique<engine::Value>(Convert(YAML::LoadFile((ContentFolder() / path).string()), file));
    } catch (const YAML::Exception& failure) {
        throw engine::ContentError({file, failure.mark.line + 1}, failure.what());
    }
    return *slot;
}

} // namespace demo
