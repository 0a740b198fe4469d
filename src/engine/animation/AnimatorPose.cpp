// How an animator's states become a pose: joints found by path, clips sampled, layers and fades blended.
#include "engine/animation/Animator.h"

#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace engine {

int Animator::Bind(const std::string& path) {
    if (const int* found = bindingOf_.Find(path)) return *found;
    Binding binding;
    binding.path = path;
    // Bound once by path: a joint moved elsewhere in the tree afterwards is still the same joint.
    if (Object* target = path.empty() ? &GetObject() : GetObject().Find(path)) {
        Transform& transform = target->GetTransform();
        binding.transform = &transform;
        binding.restPosition = transform.LocalPosition();
        binding.restRotation = transform.LocalRotation();
        binding.restScale = transform.LocalScale();
    } else {
        Log::Warning("{}: no child {} to animate", DebugName(), path);
    }
    const int index = static_cast<int>(bindings_.size());
    bindings_.push_back(std::move(binding));
    bindingOf_.InsertOrAssign(path, index);
    return index;
}

const std::vector<int>& Animator::TracksOf(const AnimationClip& clip) {
    if (auto found = tracksOf_.find(&clip); found != tracksOf_.end()) return found->second;
    std::vector<int> indices;
    for (const ClipTrack& track : clip.tracks) {
        const int index = Bind(track.path);
        Binding& binding = bindings_[static_cast<std::size_t>(index)];
        binding.movesPosition |= !track.position.empty();
        binding.movesRotation |= !track.rotation.empty();
        binding.movesScale |= !track.scale.empty();
        indices.push_back(index);
    }
    return tracksOf_.emplace(&clip, std::move(indices)).first->second;
}

Animator::Scratch& Animator::Scratched() {
    // One per thread: the game animates on its main thread only, but tests and tools may run worlds side by side.
    static thread_local Scratch scratch;
    return scratch;
}

const Animator::Pose& Animator::RestPose() {
    // Bindings are only ever added, and their rest values never change once bound.
    for (std::size_t b = rest_.position.size(); b < bindings_.size(); ++b) {
        rest_.position.push_back(bindings_[b].restPosition);
        rest_.rotation.push_back(bindings_[b].restRotation);
        rest_.scale.push_back(bindings_[b].restScale);
    }
    return rest_;
}

const std::vector<char>* Animator::LayerMoves(int layer) {
    const LayerInfo& info = controller_->layers[static_cast<std::size_t>(layer)];
    if (info.mask.empty()) return nullptr;
    if (layerMoves_.size() < layers_.size()) layerMoves_.resize(layers_.size());
    std::vector<char>& moves = layerMoves_[static_cast<std::size_t>(layer)];
    for (std::size_t b = moves.size(); b < bindings_.size(); ++b) moves.push_back(info.Moves(bindings_[b].path));
    return &moves;
}

void Animator::SampleClip(const AnimationClip& clip, float time, Pose& pose) {
    const std::vector<int>& indices = TracksOf(clip);
    // Binding may have found new joints; they start from their rest pose.
    for (std::size_t b = pose.position.size(); b < bindings_.size(); ++b) {
        pose.position.push_back(bindings_[b].restPosition);
        pose.rotation.push_back(bindings_[b].restRotation);
        pose.scale.push_back(bindings_[b].restScale);
    }
    for (std::size_t t = 0; t < clip.tracks.size(); ++t) {
        const ClipTrack& track = clip.tracks[t];
        const auto b = static_cast<std::size_t>(indices[t]);
        if (!track.position.empty()) pose.position[b] = SampleKeys(track.position, time);
        if (!track.rotation.empty()) pose.rotation[b] = SampleKeys(track.rotation, time);
        if (!track.scale.empty()) pose.scale[b] = SampleKeys(track.scale, time);
    }
}

void Animator::SampleState(int layer, const StateRun& run, Pose& pose) {
    const StateInfo& state = StateOf(layer, run);
    auto timeIn = [&](const AnimationClip& clip) { return std::min(run.phase, 1.0f) * clip.length; };
    if (state.blend.empty()) {
        if (const AnimationClip* clip = ClipFor(state.clip)) SampleClip(*clip, timeIn(*clip), pose);
        return;
    }
    std::vector<float>& weights = Scratched().weights;
    BlendWeights(state, weights);
    Pose& under = Scratched().under;
    under = pose;
    float total = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        const AnimationClip* clip = ClipFor(state.blend[i].clip);
        if (!clip || weights[i] <= 0) continue;
        Pose& child = Scratched().child;
        child = under;
        SampleClip(*clip, timeIn(*clip), child);
        total += weights[i];
        // A running mean: each child pulls the mix toward itself by its share of the weight so far.
        if (total == weights[i])
            std::swap(pose, child);
        else
            Blend(pose, child, weights[i] / total, nullptr);
    }
}

void Animator::Blend(Pose& into, const Pose& toward, float weight, const std::vector<char>* moves) const {
    const std::size_t count = std::min(into.position.size(), toward.position.size());
    for (std::size_t b = 0; b < count; ++b) {
        if (moves && (b >= moves->size() || !(*moves)[b])) continue;
        into.position[b] = Lerp(into.position[b], toward.position[b], weight);
        into.rotation[b] = Slerp(into.rotation[b], toward.rotation[b], weight);
        into.scale[b] = Lerp(into.scale[b], toward.scale[b], weight);
    }
    for (std::size_t b = count; b < toward.position.size(); ++b) {
        into.position.push_back(toward.position[b]);
        into.rotation.push_back(toward.rotation[b]);
        into.scale.push_back(toward.scale[b]);
    }
}

void Animator::Apply(const Pose& pose) {
    for (std::size_t b = 0; b < bindings_.size() && b < pose.position.size(); ++b) {
        const Binding& binding = bindings_[b];
        Transform* transform = binding.transform.Get();
        if (!transform) continue;
        // Unchanged values are not written, so that still joints do not look moved to physics.
        if (binding.movesPosition && transform->LocalPosition() != pose.position[b])
            transform->SetLocalPosition(pose.position[b]);
        if (binding.movesRotation && transform->LocalRotation() != pose.rotation[b])
            transform->SetLocalRotation(pose.rotation[b]);
        if (binding.movesScale && transform->LocalScale() != pose.scale[b]) transform->SetLocalScale(pose.scale[b]);
    }
}

} // namespace engine
