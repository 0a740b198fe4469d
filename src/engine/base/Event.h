// A listener list: ordered, duplicates allowed, safe to change and to raise again from inside a raise.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Guarded.h"

namespace engine {

/// Every listener entry of every event in the program, for leak checks.
class EventStats {
public:
    /// Entries held now, live or waiting to be dropped.
    static std::size_t Entries() { return count_; }
    /// Entries that a raise would still call (not removed, owner alive); walks every entry.
    static std::size_t LiveEntries() {
        std::size_t live = 0;
        for (const Link* at = head_; at; at = at->next) live += at->callable(at) ? 1 : 0;
        return live;
    }

private:
    template <class...>
    friend class Event;

    // Entries are joined in one intrusive list: two pointer writes an entry, and no allocation.
    struct Link {
        bool (*callable)(const Link*) = nullptr;
        Link* prev = nullptr;
        Link* next = nullptr;
    };
    static void Join(Link& link) {
        link.next = head_;
        if (head_) head_->prev = &link;
        head_ = &link;
        ++count_;
    }
    static void Leave(Link& link) {
        (link.prev ? link.prev->next : head_) = link.next;
        if (link.next) link.next->prev = link.prev;
        --count_;
    }

    static inline Link* head_ = nullptr;
    static inline std::size_t count_ = 0;
};

/// Listeners are called in the order added; the same callback added twice is called twice. A raise calls the
/// list as it stood when the raise began. Listeners whose owner is gone are skipped and dropped. Raising does
/// not allocate.
template <class... Args>
class Event {
public:
    using Listener = Callback<Args...>;

    constexpr Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    /// Appends a listener; one added during a raise is first called by the next raise.
    void Add(Listener listener) {
        // An event that is rarely raised would keep every listener whose owner has gone until it is; sweeping
        // them when the list has doubled keeps it to what is alive at a constant cost a listener.
        if (entries_.size() >= sweepAt_ && raising_ == 0) {
            for (auto& entry : entries_)
                if (!entry->listener.IsCallable()) MarkDead(*entry);
            Compact();
            sweepAt_ = std::max<std::size_t>(kFirstSweep, entries_.size() * 2);
        }
        entries_.push_back(std::make_unique<Entry>(std::move(listener), kLive));
    }

    /// Removes the most recently added equal listener; one removed during a raise is still called by it.
    void Remove(const Listener& listener) {
        for (std::size_t i = entries_.size(); i-- > 0;) {
            Entry& entry = *entries_[i];
            if (entry.removedAt != kLive || !(entry.listener == listener)) continue;
            entry.removedAt = ++clock_;
            ++removed_;
            Compact();
            return;
        }
    }

    /// True when an equal listener is in the list.
    bool Contains(const Listener& listener) const {
        for (const auto& entry : entries_)
            if (entry->removedAt == kLive && entry->listener == listener) return true;
        return false;
    }

    /// The listeners in the list now, in order, copied; for a raise spread over several frames.
    std::vector<Listener> Snapshot() const {
        std::vector<Listener> listeners;
        for (const auto& entry : entries_)
            if (entry->removedAt == kLive) listeners.push_back(entry->listener);
        return listeners;
    }

    /// The number of listeners in the list, counting duplicates and listeners whose owner is gone.
    std::size_t Count() const { return entries_.size() - removed_; }
    bool Empty() const { return Count() == 0; }

    /// Removes every listener.
    void Clear() {
        for (auto& entry : entries_)
            if (entry->removedAt == kLive) entry->removedAt = ++clock_, ++removed_;
        Compact();
    }

    /// Calls each listener in turn; a listener that throws stops the raise and the exception goes on to the caller.
    void Raise(Args... args) {
        RaiseWith([](auto&& call) { call(); }, args...);
    }

    /// Calls each listener on its own: one that throws is logged and counted, and the rest still run.
    void RaiseGuarded(Args... args) {
        RaiseWith([](auto&& call) { Guarded("event listener", call); }, args...);
    }

    /// Calls each listener on its own and hands every failure to `onFailure` instead of stopping.
    template <class OnFailure>
    void RaiseEach(OnFailure&& onFailure, Args... args) {
        RaiseWith(
            [&](auto&& call) {
                try {
                    call();
                } catch (const std::exception& failure) {
                    onFailure(failure);
                }
            },
            args...);
    }

private:
    static constexpr std::uint64_t kLive = std::numeric_limits<std::uint64_t>::max();

    static constexpr std::size_t kFirstSweep = 16;

    struct Entry : EventStats::Link {
        Entry(Listener listener, std::uint64_t removedAt) : listener(std::move(listener)), removedAt(removedAt) {
            callable = [](const EventStats::Link* link) {
                const Entry& entry = static_cast<const Entry&>(*link);
                return entry.removedAt == kLive && entry.listener.IsCallable();
            };
            EventStats::Join(*this);
        }
        Entry(const Entry&) = delete;
        Entry& operator=(const Entry&) = delete;
        ~Entry() { EventStats::Leave(*this); }
        Listener listener;
        std::uint64_t removedAt;
    };

    struct Depth {
        explicit Depth(Event& event) : event(event) { ++event.raising_; }
        ~Depth() {
            --event.raising_;
            event.Compact();
        }
        Event& event;
    };

    template <class Runner>
    void RaiseWith(Runner&& run, Args&... args) {
        if (entries_.empty()) return;
        Depth depth(*this);
        const std::uint64_t began = ++clock_;
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i) {
            // Entries are boxed so that a listener which adds to this list cannot move the one being called.
            Entry& entry = *entries_[i];
            if (entry.removedAt < began) continue;
            if (!entry.listener.IsCallable()) {
                MarkDead(entry);
                continue;
            }
            run([&] { entry.listener(args...); });
        }
    }

    void MarkDead(Entry& entry) {
        if (entry.removedAt != kLive) return;
        entry.removedAt = ++clock_;
        ++removed_;
    }

    void Compact() {
        if (raising_ > 0 || removed_ == 0) return;
        std::erase_if(entries_, [](const auto& entry) { return entry->removedAt != kLive; });
        removed_ = 0;
    }

    std::vector<std::unique_ptr<Entry>> entries_;
    std::uint64_t clock_ = 0;
    std::size_t removed_ = 0;
    std::size_t sweepAt_ = kFirstSweep;
    int raising_ = 0;
};

} // namespace engine
