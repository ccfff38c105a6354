#pragma once

#include <QtGlobal>

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

// The composition root's container: one entry per type, either a lazy singleton
// (built by its creation function on first request, then shared) or a ready
// instance. Asking for a type that is not registered is a programming error.
class ServiceLocator {
public:
    ServiceLocator() = default;
    ServiceLocator(const ServiceLocator&) = delete;
    ServiceLocator& operator=(const ServiceLocator&) = delete;
    ~ServiceLocator();

    template <class T>
    void registerLazySingleton(std::function<std::shared_ptr<T>()> create,
                               std::function<void(T&)> dispose = {}) {
        Entry entry;
        entry.create = [create = std::move(create)] { return std::shared_ptr<void>(create()); };
        if (dispose)
            entry.dispose = [dispose = std::move(dispose)](void* p) {
                dispose(*static_cast<T*>(p));
            };
        add(typeid(T), std::move(entry));
    }

    template <class T> void registerInstance(std::shared_ptr<T> instance) {
        Entry entry;
        entry.instance = std::move(instance);
        add(typeid(T), std::move(entry));
        built_.push_back(typeid(T));
    }

    template <class T> bool isRegistered() const { return entries_.contains(typeid(T)); }

    // The instance for T, built now if it is a lazy singleton not yet built.
    template <class T> T& get() { return *static_cast<T*>(resolve(typeid(T)).get()); }

    // Shared ownership of the instance for T, for holders that must outlive a replacement.
    template <class T> std::shared_ptr<T> share() {
        return std::static_pointer_cast<T>(resolve(typeid(T)));
    }

    // Removes the entry for T, running its disposal function if its instance was built.
    template <class T> void unregister() { remove(typeid(T)); }

private:
    struct Entry {
        std::function<std::shared_ptr<void>()> create;
        std::function<void(void*)> dispose;
        std::shared_ptr<void> instance;
    };

    void add(std::type_index type, Entry entry);
    const std::shared_ptr<void>& resolve(std::type_index type);
    void remove(std::type_index type);

    std::unordered_map<std::type_index, Entry> entries_;
    // Types in the order their instances came to be; released in reverse at the end.
    std::vector<std::type_index> built_;
};
