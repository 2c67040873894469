#pragma once
// The screen components that UI templates name, registered with the template reader
// (engine/resources/TemplateAsset.h) by their class names, with their settings by field name:
//
//     { "type": "BTClickEvent", "BTEventString": "eBTC_POPUP_OK", "BTEventValue": 3 }
//     { "type": "UGUITweenScale", "duration": 0.2, "method": "EaseOut", "from": [0, 0, 1], "to": [1, 1, 1] }
//     { "type": "P_ToggleObject", "m_ToggleGroup": "Tabs", "m_ObjectList": ["Tabs/On", "Tabs/Off"] }
//     { "type": "ToggleImage", "m_On": {"atlas": "UIAtlas/Q9_CTRL_A", "name": "on"}, "m_Off": {...} }
//     { "type": "BTClickEvent", "BTEventString": "eBTC_POPUP_OK", "Handler": "Panel/Receiver" }
//
// A binding's or tween's Handler is the receiver (BehaviourExt) on the object at that path below the
// template's root, looked up once every component of the template is added, so the receiver may sit
// on an object built later; without it the play manager takes the reports. A tween's eventReceiver
// is an object path too, with callWhenFinished the message it is sent.
//
// A control name that is no BTC_TYPE id, an enumeration value that is no name of its list, and a
// group or image path without the component it must carry are load errors naming the template, the
// JSON path and the text; nothing binds to id 0 by mistake. Images take their sprites from the sprite
// manager's atlases (R27_GLOBAL::SPR_MANAGER) by atlas path and name (SetSpriteSource), or, before the
// registry has its manager (the overlays and popups made at start-up), from the shipped atlases,
// which SetSpriteSource loads then; a name the atlas lacks is a load error naming both.
namespace ballpark {

// Registers every component type above (the same each time; the registry's types are kept once per
// process).
void RegisterUITemplateComponents();
// Makes the registry's sprite manager (the shipped atlases until it has them) the current client's
// sprite source for templates.
void SetSpriteSource();

}  // namespace ballpark
