// The skeleton every screen repeats: a layer wrapped in a scene, one touch listener that never
// swallows, a back-key listener created 2 s after the scene, a touch cool-down, and the layer
// scaled by the fit values. The layer holds the values it was built with (fit, limb, level).
#pragma once
#include <memory>
#include <string>

#include "core/scene_context.h"
#include "engine/director.h"
#include "engine/input.h"
#include "engine/layer.h"

namespace wedding {

class GameLayer : public eng::Layer {
 public:
  // Builds scene + layer for a screen class T (T has a default constructor).
  template <class T>
  static std::shared_ptr<eng::Scene> createSceneOf(const char* name, const SceneContext& context) {
    auto scene = eng::Scene::create();
    scene->setName(name);
    auto layer = std::make_shared<T>();
    layer->setName(name);
    if (static_cast<GameLayer&>(*layer).initWith(context)) scene->addChild(layer);
    return scene;
  }

  bool init() override;

  const SceneContext& context() const { return context_; }
  const ScreenFit& fit() const { return context_.fit; }
  Limb limb() const { return context_.limb; }
  int level() const { return context_.level; }

  void enableTouch();
  void disableTouch();
  void touchMethod(float delay);
  void enableKeyback();
  void disableKeyback();

  eng::TouchListener* getTouchListener() const { return touchListener.get(); }
  eng::KeyListener* getKeyListener() const { return keyListener.get(); }

  // Press feedback: sound (empty for none), then scale -0.1 and back, 0.2 s each.
  void pressFeedback(eng::Node* button, const std::string& sound = "Other button.mp3");

 protected:
  // Takes the values, then builds the layer (init).
  bool initWith(const SceneContext& context);

  // The screen's own content, built between the base initialisation and the listeners.
  virtual void setup() {}
  virtual bool startsUpdateAtCreation() const { return false; }
  virtual bool scalesToFit() const { return true; }  // the overlay rides on its parent's scale

  // Handlers: the point is the touch in this layer's space.
  virtual bool touchBegan(eng::Vec2) { return true; }
  virtual void touchMoved(eng::Vec2) {}
  virtual void touchEnded(eng::Vec2) {}
  // An activity's own back-key listener only switches itself off: the overlay answers the key
  // (it asks before leaving). Screens that answer it themselves override this.
  virtual void keyBack() { disableKeyback(); }

 private:
  SceneContext context_;
  eng::TouchListenerPtr touchListener;
  eng::KeyListenerPtr keyListener;
  eng::Vec2 layerPoint(const eng::Touch* t) const;
};

// Plays the press pulse on any node (scenes without the skeleton use it too).
void runPressPulse(eng::Node* button);

}  // namespace wedding
