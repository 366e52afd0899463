#pragma once

#include <juce_core/juce_core.h>
#include <pluginterfaces/base/ipluginbase.h>
#include <pluginterfaces/base/smartpointer.h>
#include <pluginterfaces/gui/iplugview.h>
#include <pluginterfaces/vst/ivstcomponent.h>
#include <pluginterfaces/vst/ivsteditcontroller.h>

/** One instance of the factory's audio effect made as a host makes it: its component and its edit
    controller, each initialised and connected to the other, the controller given the host's
    component handler; taken apart in the reverse order. */
class Vst3Instance
{
public:
    /** Null, with an error text, when the factory has no audio effect or it cannot be made. */
    static std::unique_ptr<Vst3Instance>
        create (Steinberg::IPluginFactory& factory, Steinberg::Vst::IComponentHandler& handler, juce::String& error);

    ~Vst3Instance();

    Steinberg::Vst::IComponent& getComponent() const noexcept { return *component; }

    /** The controller's editor view, or null. */
    Steinberg::IPtr<Steinberg::IPlugView> createEditorView();

private:
    Vst3Instance() = default;

    Steinberg::IPtr<Steinberg::Vst::IComponent> component;
    Steinberg::IPtr<Steinberg::Vst::IEditController> controller;
    bool connected = false;
};
