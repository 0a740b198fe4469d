/*
 * Walks the authored object trees of the scene and template files and reports mistakes in story
 * parts that would otherwise show only in play. CheckStoryContent feeds each file to one Checker,
 * whose Walk visits an object's components before its children and hands on a chain of parents.
 * Speech ids are compared with those met earlier in the run, while paths are followed through that
 * chain by Resolve and their marks counted. Findings are appended to the caller's list, and
 * whatever cannot be judged from the file alone is passed over.
 */
#include "game/quests/story/StoryContentCheck.h"

#include <string>

#include "engine/base/OrderedMap.h"
#include "engine/reflect/Content.h"
#include "engine/reflect/ContentChecks.h"

namespace game {
namespace {

/// Marks a walk needs: the root and the pose it starts from; the intro's fox hops to two marks after its own.
constexpr std::size_t kWalkPoints = 2;
// StoryIntro's fox reads entries 2 and 3 of her path and stays put when there are fewer than 4,
// root included, so the check asks for kHopPoints + 1 = 4.
constexpr std::size_t kHopPoints = 3;

/// One authored object and the objects above it, as written (templates placed with `use` are not opened).
struct Node {
    const engine::Value* value;
    // Points into the stack frame of the enclosing Walk call, so a Node must not outlive the walk
    // that made it.
    const Node* parent;
};

const engine::Value* Children(const engine::Value& object) {
    const engine::Value* children = object.Find("children");
    return children && children->IsList() ? children : nullptr;
}

std::size_t CountDescendants(const engine::Value& object) {
    std::size_t count = 0;
    if (const engine::Value* children = Children(object))
        for (const engine::Value& child : children->AsList()) count += 1 + CountDescendants(child);
    return count;
}

const engine::Value* ChildNamed(const engine::Value& object, std::string_view name) {
    const engine::Value* children = Children(object);
    if (!children) return nullptr;
    for (const engine::Value& child : children->AsList())
        if (const engine::Value* own = child.Find("name"); own && own->IsScalar() && own->AsText() == name)
            return &child;
    return nullptr;
}

// Follows a reference path through the authored tree; null where it leaves what is written in this file.
const engine::Value* Resolve(const Node& from, std::string_view path, std::vector<Node>& chain) {
    // The chain runs from the outermost object down to the current one. From Hero inside Scene,
    // "../Marks/#1" goes through [Scene, Hero], [Scene] and [Scene, Marks] to the second child of
    // Marks. Empty and "." parts are passed over, so an empty path gives the starting object.
    chain.clear();
    for (const Node* at = &from; at; at = at->parent) chain.insert(chain.begin(), *at);
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::string_view part = path.substr(start, slash == std::string_view::npos ? path.npos : slash - start);
        if (part == "..") {
            if (chain.size() <= 1) return nullptr;
            chain.pop_back();
        } else if (!part.empty() && part != ".") {
            const engine::Value& here = *chain.back().value;
            if (here.Find("use")) return nullptr;
            const engine::Value* next = nullptr;
            if (part.front() == '#') {
                const engine::Value* children = Children(here);
                // Indexes count from 0. A negative number turns into a huge unsigned one and fails
                // the range test below.
                const std::size_t index = std::size_t(std::atoi(std::string(part.substr(1)).c_str()));
                if (children && index < children->AsList().size()) next = &children->AsList()[index];
            } else {
                next = ChildNamed(here, part);
            }
            if (!next) return nullptr;
            chain.push_back({next, nullptr});
        }
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return chain.back().value;
}

class Checker {
public:
    explicit Checker(std::vector<engine::ContentError>& out) : errors(out) {}

    void Walk(const engine::Value& object, const Node* parent) {
        if (!object.IsMap()) return;
        const Node node{&object, parent};
        if (const engine::Value* components = object.Find("components"); components && components->IsMap())
            for (const engine::Value::Entry& entry : components->AsMap()) Component(node, entry.key, entry.value);
        if (const engine::Value* children = Children(object))
            for (const engine::Value& child : children->AsList()) Walk(child, &node);
    }

private:
    void Component(const Node& node, const std::string& type, const engine::Value& fields) {
        if (!fields.IsMap()) return;
        if (type == "PersonageDialogueTrigger" || type == "PersonageDialogueCall") DialogueId(fields);
        if (type == "CutScenePersonagePath")
            if (const engine::Value* roots = fields.Find("container"); roots && roots->IsList())
                for (const engine::Value& root : roots->AsList()) Marks(node, root, kWalkPoints, "a walk");
        if (type == "StoryIntro")
            if (const engine::Value* hops = fields.Find("foxPathParent"))
                Marks(node, *hops, kHopPoints + 1, "the fox's hops");
    }

    // A missing or empty id is let through. Only the first spot is stored, so a third use is
    // reported against the first, not the second.
    void DialogueId(const engine::Value& fields) {
        const engine::Value* id = fields.Find("uniqueId");
        if (!id || !id->IsScalar() || id->AsText().empty()) return;
        const std::string text = id->AsText();
        if (const engine::SourceSpot* first = ids.Find(text)) {
            errors.emplace_back(id->Spot(), "expected a speech line id of its own, found " + text + " (also at " +
                                                (first->file ? *first->file : std::string("?")) + ":" +
                                                std::to_string(first->line) + ")");
            return;
        }
        ids.InsertOrAssign(text, id->Spot());
    }

    // The root counts as a mark of its own.
    void Marks(const Node& node, const engine::Value& path, std::size_t needed, const char* what) {
        if (!path.IsScalar()) return;
        std::vector<Node> chain;
        const engine::Value* root = Resolve(node, path.AsText(), chain);
        // A path that cannot be followed, or a root placed from a template, gives no error because
        // its marks cannot be counted here. For the fox's hops, a root with two children has 1 + 2
        // = 3 marks, short of 4, and is reported where the path is written.
        if (!root || root->Find("use")) return;
        const std::size_t marks = 1 + CountDescendants(*root);
        if (marks >= needed) return;
        errors.emplace_back(path.Spot(), std::string("expected ") + what + " of at least " + std::to_string(needed) +
                                             " points, root included, found " + std::to_string(marks));
    }

    std::vector<engine::ContentError>& errors;
    engine::OrderedMap<std::string, engine::SourceSpot> ids;
};

// The registered function takes the error list alone, and default arguments do not carry over to a
// function pointer, so this wrapper brings in the default folders.
void CheckAll(std::vector<engine::ContentError>& errors) { CheckStoryContent(errors); }

} // namespace

void CheckStoryContent(std::vector<engine::ContentError>& errors, const std::vector<std::string_view>& folders) {
    // Shared by all folders, so an id used in a scene and again in a template is caught. A checker
    // per file would miss that.
    Checker checker(errors);
    for (std::string_view folder : folders) {
        for (const std::string& path : engine::Content::List(folder)) {
            try {
                const engine::Value& file = engine::Content::File(path);
                if (file.IsList())
                    for (const engine::Value& root : file.AsList()) checker.Walk(root, nullptr);
                else
                    checker.Walk(file, nullptr);
            } catch (const engine::ContentError&) {
                // A file that does not parse is reported by the check that reads it.
            }
        }
    }
}

ENGINE_CONTENT_CHECK("Story", &CheckAll);

} // namespace game
