/*
 * Serialises the running game to JSON by walking from the context down to single field values.
 * Write emits the global state and the prefs, then WriteObject emits each object and
 * WriteComponent its components; prefs and component fields share WriteValue. The calls must
 * alternate a key with exactly one value inside an object, and each Begin needs its End, or the
 * output is not valid JSON. Stream failures are not reported here, so the caller has to test the
 * stream afterwards.
 */
#include "engine/automation/StateDump.h"

#include "engine/automation/ComponentFields.h"
#include "engine/automation/JsonWriter.h"
#include "engine/automation/PrefsAccess.h"
#include "engine/core/Component.h"
#include "engine/core/Context.h"

namespace engine {
namespace {

template <class V>
void WriteVector(JsonWriter& json, const V& v) {
    json.BeginArray(true);
    for (int i = 0; i < V::length(); ++i) json.Number(v[i]);
    json.EndArray();
}

void WriteValue(JsonWriter& json, const FieldValue& value) {
    // One overload for each kind a FieldValue can hold. A kind added later needs one too, or
    // std::visit will not compile unless the new type converts to one of these.
    struct Visitor {
        JsonWriter& json;
        void operator()(std::monostate) const { json.Null(); }
        void operator()(bool b) const { json.Bool(b); }
        void operator()(int i) const { json.Integer(i); }
        void operator()(float f) const { json.Number(f); }
        void operator()(const std::string& s) const { json.String(s); }
        void operator()(const Vec3& v) const { WriteVector(json, v); }
        void operator()(const Vec4& v) const { WriteVector(json, v); }
        void operator()(const ObjectLink& link) const {
            // A link is written as the object's name, or null when it points nowhere. Two objects
            // of the same name look alike in the dump.
            if (link.object == nullptr) return json.Null();
            json.String(link.object->name);
        }
        void operator()(const FieldList& list) const {
            json.BeginArray();
            // Calls back into WriteValue, so lists within lists come out as nested arrays.
            for (const FieldValue& item : list.items) WriteValue(json, item);
            json.EndArray();
        }
    };
    std::visit(Visitor{json}, value);
}

void WriteComponent(JsonWriter& json, Component& component) {
    json.BeginObject();
    json.Key("type");
    json.String(component.TypeName());
    json.Key("enabled");
    json.Bool(component.enabled());
    // Fields get an object of their own, so a field called type or enabled cannot clash with the
    // keys above.
    json.Key("fields");
    json.BeginObject();
    for (const ComponentFields::Listed& field : ComponentFields::Fields(component)) {
        json.Key(field.name);
        WriteValue(json, field.value);
    }
    json.EndObject();
    json.EndObject();
}

void WriteObject(JsonWriter& json, GameObject& object) {
    json.BeginObject();
    json.Key("name");
    json.String(object.name);
    json.Key("tag");
    json.String(object.tag);
    json.Key("layer");
    json.Integer(object.layer);
    json.Key("active");
    // The object's own flag: an object that is inactive only through its parent still shows true.
    json.Bool(object.activeSelf());
    json.Key("position");
    WriteVector(json, object.transform().position());
    json.Key("euler");
    WriteVector(json, object.transform().eulerAngles());
    json.Key("parent");
    // Objects are written as a flat list, and the hierarchy shows only through the parent's name;
    // a root object gets null.
    const Transform* parent = object.transform().parent();
    if (parent == nullptr) {
        json.Null();
    } else {
        json.String(parent->gameObject().name);
    }
    json.Key("components");
    json.BeginArray();
    for (const auto& component : object.components()) WriteComponent(json, *component);
    json.EndArray();
    json.EndObject();
}

}  // namespace

void StateDump::Write(Context& context, const PrefsAccess* prefs, std::ostream& out) {
    JsonWriter json(out);
    json.BeginObject();
    json.Key("scene");
    json.String(context.scenes.activeSceneName());
    json.Key("frame");
    json.Integer(context.time.frameCount());
    json.Key("time");
    // The cast leaves a float's precision: around 10000 seconds neighbouring values lie about
    // 0.001 apart, so frame is the exact measure of progress.
    json.Number(static_cast<float>(context.time.time()));
    json.Key("unscaledTime");
    json.Number(static_cast<float>(context.time.unscaledTime()));
    json.Key("timeScale");
    json.Number(context.time.timeScale);
    json.Key("quitRequested");
    json.Bool(context.scenes.quitRequested());
    json.Key("prefs");
    json.BeginObject();
    if (prefs != nullptr) {
        for (const PrefsAccess::Entry& entry : prefs->Entries()) {
            json.Key(entry.key);
            WriteValue(json, entry.value);
        }
    }
    json.EndObject();
    json.Key("objects");
    json.BeginArray();
    for (GameObject* object : context.world.Objects()) WriteObject(json, *object);
    json.EndArray();
    json.EndObject();
}

}  // namespace engine
