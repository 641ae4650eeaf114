/*
 * An owning, ordered list of heap items. Add takes ownership and returns a reference to the item,
 * and iteration and indexing hand out items rather than their unique_ptrs. Because each item lives
 * on the heap, such references survive later Adds and stay valid until Clear or destruction.
 */
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace tarnivel {

// An ordered list that owns its items: clearing or destroying it destroys every item.
template <typename T>
class TFreeList {
public:
    T& Add(std::unique_ptr<T> item) {
        items_.push_back(std::move(item));
        return *items_.back();
    }
    void Clear() { items_.clear(); }
    std::size_t Count() const { return items_.size(); }
    bool Empty() const { return items_.empty(); }
    // No bounds check: i must be below Count().
    T& operator[](std::size_t i) { return *items_[i]; }
    const T& operator[](std::size_t i) const { return *items_[i]; }

    // Iteration yields the items themselves, not their owners.
    template <typename It, typename V>
    class Iterator {
    public:
        explicit Iterator(It it) : it_(it) {}
        // Double dereference: first the vector iterator, then the owning pointer.
        V& operator*() const { return **it_; }
        V* operator->() const { return it_->get(); }
        Iterator& operator++() {
            ++it_;
            return *this;
        }
        bool operator==(const Iterator& other) const { return it_ == other.it_; }

    private:
        It it_;
    };
    using iterator = Iterator<typename std::vector<std::unique_ptr<T>>::iterator, T>;
    using const_iterator = Iterator<typename std::vector<std::unique_ptr<T>>::const_iterator, const T>;
    iterator begin() { return iterator(items_.begin()); }
    iterator end() { return iterator(items_.end()); }
    const_iterator begin() const { return const_iterator(items_.begin()); }
    const_iterator end() const { return const_iterator(items_.end()); }

private:
    std::vector<std::unique_ptr<T>> items_;
};

}  // namespace tarnivel
