/*
 * Entries sit in a map by type, while a second list records the order in which instances came to
 * be, so that teardown can run backwards through it. A request builds a lazy entry once and
 * returns that same instance from then on. Removal takes a type out of both containers and is the
 * one path that runs a disposal function; the destructor only releases instances.
 */
#include "service_locator.h"

#include <algorithm>

ServiceLocator::~ServiceLocator() {
    // Later instances may depend on earlier ones: release them first.
    for (auto type = built_.rbegin(); type != built_.rend(); ++type)
        entries_.at(*type).instance.reset();
}

void ServiceLocator::add(std::type_index type, Entry entry) {
    if (entries_.contains(type))
        qFatal("ServiceLocator: %s is already registered", type.name());
    entries_.emplace(type, std::move(entry));
}

const std::shared_ptr<void>& ServiceLocator::resolve(std::type_index type) {
    auto found = entries_.find(type);
    if (found == entries_.end())
        qFatal("ServiceLocator: %s is not registered", type.name());
    Entry& entry = found->second;
    if (!entry.instance) {
        auto create = entry.create;
        auto instance = create();
        // Look again: the creation function may have registered entries meanwhile.
        Entry& built = entries_.at(type);
        built.instance = std::move(instance);
        // Recorded after creation has returned, so whatever the creation function requested is
        // already listed earlier and is released later than this instance.
        built_.push_back(type);
        return built.instance;
    }
    return entry.instance;
}

void ServiceLocator::remove(std::type_index type) {
    auto found = entries_.find(type);
    if (found == entries_.end())
        return;
    Entry entry = std::move(found->second);
    // The entry leaves both containers before disposal runs, so a disposal function finds its type
    // unregistered; the local entry keeps the instance alive for the call.
    entries_.erase(found);
    built_.erase(std::remove(built_.begin(), built_.end(), type), built_.end());
    if (entry.dispose && entry.instance)
        entry.dispose(entry.instance.get());
}
