/*
 * Looks up or lists a component's fields and operations by sending a short-lived visitor through
 * the component's Inspect call. A lookup gives the visitor a wanted name; a listing gives it an
 * empty name and switches listAll on. The constructor flag tells Inspect whether operations are
 * wanted, and the caller then takes the result out of the visitor. Nothing is kept between calls,
 * so each one inspects the component again.
 */
#include "engine/automation/ComponentFields.h"

#include "engine/core/Component.h"

namespace engine {
namespace {

class FieldVisitor : public Inspector {
public:
    // Only a view of the wanted name is stored, so the caller's text must outlive the Inspect
    // call.
    FieldVisitor(std::string_view wanted, bool operations)
        : wanted_(wanted), operations_(operations) {}

    bool wantsOperations() const override { return operations_; }

    std::optional<FieldAccess> field;
    std::optional<OperationAccess> operation;
    std::vector<ComponentFields::Listed> listed;
    std::vector<std::string> operationNames;
    bool listAll = false;

protected:
    void OnField(std::string_view name, const FieldAccess& access) override {
        if (listAll) listed.push_back({std::string(name), access.Get()});
        // The first match wins. The empty-name test keeps listing runs from matching a field.
        if (!field && !wanted_.empty() && name == wanted_) field = access;
    }
    void OnOperation(std::string_view name, const OperationAccess& op) override {
        if (listAll) operationNames.emplace_back(name);
        if (!operation && !wanted_.empty() && name == wanted_) operation = op;
    }

private:
    std::string_view wanted_;
    bool operations_;
};

}  // namespace

std::optional<FieldAccess> ComponentFields::FindField(Component& component, std::string_view name) {
    FieldVisitor visitor(name, false);
    component.Inspect(visitor);
    return visitor.field;
}

std::optional<OperationAccess> ComponentFields::FindOperation(Component& component,
                                                              std::string_view name) {
    FieldVisitor visitor(name, true);
    component.Inspect(visitor);
    return visitor.operation;
}

std::vector<ComponentFields::Listed> ComponentFields::Fields(Component& component) {
    FieldVisitor visitor({}, false);
    visitor.listAll = true;
    component.Inspect(visitor);
    // The move is needed because a member of a local is not moved from implicitly; without it the
    // list would be copied.
    return std::move(visitor.listed);
}

std::vector<std::string> ComponentFields::FieldNames(Component& component) {
    std::vector<std::string> names;
    // Asking for names still reads the values, because OnField calls Get when listing.
    for (Listed& f : Fields(component)) names.push_back(std::move(f.name));
    return names;
}

std::vector<std::string> ComponentFields::OperationNames(Component& component) {
    FieldVisitor visitor({}, true);
    visitor.listAll = true;
    component.Inspect(visitor);
    return std::move(visitor.operationNames);
}

}  // namespace engine
