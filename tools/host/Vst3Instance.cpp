/*
 * Builds one plug-in instance by hand from a factory. create takes the first class in the audio
 * effect category and initialises its component. It then makes and initialises the controller that
 * component names, hands it the host's component handler, and connects the two when both offer a
 * connection point. The destructor undoes these steps in reverse, and only those that succeeded.
 */
#include "Vst3Instance.h"

#include <pluginterfaces/vst/ivstaudioprocessor.h>
#include <pluginterfaces/vst/ivstmessage.h>

#include <cstring>

using namespace Steinberg;

namespace
{
// Asks the factory for the class by ID and interface. owned adopts the reference createInstance
// returned, so the object is released with this pointer. Null when creation fails.
template <typename Interface>
IPtr<Interface> createFromFactory (IPluginFactory& factory, const TUID classId)
{
    void* object = nullptr;

    if (factory.createInstance (classId, Interface::iid, &object) != kResultOk)
        return {};

    return owned (static_cast<Interface*> (object));
}
} // namespace

std::unique_ptr<Vst3Instance> Vst3Instance::create (IPluginFactory& factory, Vst::IComponentHandler& handler, juce::String& error)
{
    std::unique_ptr<Vst3Instance> instance (new Vst3Instance());

    IPtr<Vst::IComponent> component;

    // Stops at the first audio effect class that could be made; a class that fails to be created
    // lets the search go on to the next.
    for (int32 i = 0; i < factory.countClasses() && component == nullptr; ++i)
    {
        PClassInfo info;

        if (factory.getClassInfo (i, &info) == kResultOk && std::strcmp (info.category, kVstAudioEffectClass) == 0)
            component = createFromFactory<Vst::IComponent> (factory, info.cid);
    }

    // Only what was initialised is terminated again.
    if (component == nullptr || component->initialize (nullptr) != kResultOk)
    {
        error = "the factory made no audio effect component";
        return {};
    }

    // Stored only after initialize succeeded, so the destructor still terminates it when the
    // controller step below fails.
    instance->component = component;
    TUID controllerId;
    IPtr<Vst::IEditController> controller;

    if (component->getControllerClassId (controllerId) == kResultOk)
        controller = createFromFactory<Vst::IEditController> (factory, controllerId);

    if (controller == nullptr || controller->initialize (nullptr) != kResultOk)
    {
        error = "the factory made no edit controller for the component";
        return {};
    }

    instance->controller = controller;
    controller->setComponentHandler (&handler);

    // The connection is made only when both sides offer IConnectionPoint, and connected records it
    // so the destructor disconnects only what was connected.
    FUnknownPtr<Vst::IConnectionPoint> componentPoint (instance->component), controllerPoint (instance->controller);

    if (componentPoint != nullptr && controllerPoint != nullptr)
    {
        componentPoint->connect (controllerPoint);
        controllerPoint->connect (componentPoint);
        instance->connected = true;
    }

    return instance;
}

Vst3Instance::~Vst3Instance()
{
    if (connected)
    {
        FUnknownPtr<Vst::IConnectionPoint> componentPoint (component), controllerPoint (controller);
        componentPoint->disconnect (controllerPoint);
        controllerPoint->disconnect (componentPoint);
    }

    if (controller != nullptr)
    {
        controller->setComponentHandler (nullptr);
        controller->terminate();
    }

    if (component != nullptr)
        component->terminate();
}

IPtr<IPlugView> Vst3Instance::createEditorView() { return owned (controller->createView (Vst::ViewType::kEditor)); }
