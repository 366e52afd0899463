#include "EditorScene.h"
#include "PictureProgram.h"

// Writes the editor window in each of its states at scale 1 and 2:
//   xvfb-run -a zel_screenshot <output folder>
int main (int argc, char** argv)
{
    return writePicturesToFolder (argc,
                                  argv,
                                  "zel_screenshot",
                                  []
                                  {
                                      std::vector<Picture> pictures;

                                      for (const auto& shot : editorShots())
                                      {
                                          // Each shot gets a fresh scene with its own channel
                                          // count, destroyed at the end of its turn, so no
                                          // processor or editor carries into the next shot.
                                          EditorScene scene (shot.channels);
                                          shot.prepare (scene);
                                          pictures.push_back ({ shot.name + ".png", scene.render (1.0f) });
                                          pictures.push_back ({ shot.name + "@2x.png", scene.render (2.0f) });
                                      }

                                      return pictures;
                                  });
}
