// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Integer handles for kit objects. A handle carries its kind and a generation count,
// so a stale handle, or one of another kind, is simply not found.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace kit {

enum class HandleKind : int { Picture = 1, Sound = 2, Font = 3 };

template <class T>
class HandleTable {
public:
    HandleTable(HandleKind kind, std::size_t capacity) : kind_(static_cast<int>(kind)), capacity_(capacity) {}

    // -1 when the table is full.
    int Add(std::unique_ptr<T> object) {
        std::size_t slot = 0;
        while (slot < slots_.size() && slots_[slot].object) ++slot;
        if (slot == slots_.size()) {
            if (slots_.size() >= capacity_) return -1;
            slots_.emplace_back();
        }
        Slot& s = slots_[slot];
        s.generation = (s.generation + 1) & kGenerationMask;
        s.object = std::move(object);
        ++count_;
        return (kind_ << kKindShift) | (s.generation << kSlotBits) | static_cast<int>(slot);
    }

    T* Find(int handle) const {
        if (handle < 0 || (handle >> kKindShift) != kind_) return nullptr;
        const std::size_t slot = static_cast<std::size_t>(handle & kSlotMask);
        const int generation = (handle >> kSlotBits) & kGenerationMask;
        if (slot >= slots_.size() || slots_[slot].generation != generation) return nullptr;
        return slots_[slot].object.get();
    }

    // Takes the object out of the table; null when the handle is not live.
    std::unique_ptr<T> Remove(int handle) {
        if (!Find(handle)) return nullptr;
        --count_;
        return std::move(slots_[static_cast<std::size_t>(handle & kSlotMask)].object);
    }

    template <class F>
    void ForEach(F&& visit) {
        for (Slot& s : slots_)
            if (s.object) visit(*s.object);
    }

    void Clear() {
        for (Slot& s : slots_) s.object.reset();
        count_ = 0;
    }

    std::size_t Count() const { return count_; }

private:
    static constexpr int kSlotBits = 16;
    static constexpr int kSlotMask = (1 << kSlotBits) - 1;
    static constexpr int kGenerationBits = 12;
    static constexpr int kGenerationMask = (1 << kGenerationBits) - 1;
    static constexpr int kKindShift = kSlotBits + kGenerationBits;

    struct Slot {
        int generation = 0;
        std::unique_ptr<T> object;
    };

    int kind_;
    std::size_t capacity_;
    std::size_t count_ = 0;
    std::vector<Slot> slots_;
};

}  // namespace kit
