"""The scenery of the stories: pens, light, props and the places built from them."""
