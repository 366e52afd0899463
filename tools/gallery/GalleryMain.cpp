#include "GallerySheets.h"
#include "PedalSheets.h"
#include "PictureProgram.h"

// Renders the kit's controls and the whole pedal into PNG sheets:
//   xvfb-run -a zel_gallery <output folder>
int main (int argc, char** argv)
{
    return writePicturesToFolder (argc,
                                  argv,
                                  "zel_gallery",
                                  []
                                  {
                                      std::vector<Picture> pictures;

                                      for (auto* render : { renderGallerySheets, renderPedalSheets, renderDialogSheets })
                                          for (auto& sheet : render())
                                              pictures.push_back ({ sheet.fileName, sheet.image });

                                      return pictures;
                                  });
}
